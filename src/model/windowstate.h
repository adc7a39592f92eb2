// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <array>

// The controls the core reads and writes. Elements with the same index in
// different arrays belong together.
struct Controls {
    // a, b, c of the general row, then a, p, q of the vertex row.
    std::array<TextBox*, 6> coefficientBoxes{};
    // The domain's ends x0 and x1.
    std::array<TextBox*, 2> domainEndBoxes{};
    TextBox* coefficientStepBox = nullptr;  // step of the coefficient spin buttons
    TextBox* domainStepBox = nullptr;       // step of the domain spin buttons
    CheckBox* domainInForceCheck = nullptr;
    CheckBox* showDomainCheck = nullptr;  // shade the domain on the plot
    CheckBox* keepCurvesCheck = nullptr;  // draw over the earlier curves
    // Show the maximum, the minimum; keep the trail of each. Index them with
    // ExtremeBox::Maximum and ExtremeBox::Minimum.
    std::array<CheckBox*, 2> showExtremeChecks{};
    std::array<CheckBox*, 2> keepTrailChecks{};
    Slider* densitySlider = nullptr;
    ProgramEnd* programEnd = nullptr;
};

// The indices of the maximum's and the minimum's controls.
namespace ExtremeBox {
constexpr int Maximum = 0;
constexpr int Minimum = 1;
}  // namespace ExtremeBox

// The window's state as the core sees it: its controls, the coefficients it
// last took up and which row they came from.
struct WindowState {
    Controls controls;
    bool generalRowIsSource = false;  // else the vertex row is the source
    double coefA = 0;
    double coefB = 0;
    double coefC = 0;
    double coefP = 0;
    double coefQ = 0;
};
