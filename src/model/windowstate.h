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
    // index(ExtremeBox).
    std::array<CheckBox*, 2> showExtremeChecks{};
    std::array<CheckBox*, 2> keepTrailChecks{};
    Slider* densitySlider = nullptr;
    ProgramEnd* programEnd = nullptr;
};

// The maximum's and the minimum's controls, in this order wherever the two
// come as a pair of array elements.
enum class ExtremeBox { Maximum, Minimum };

// The position of a box's element in such a pair.
constexpr int index(ExtremeBox box) { return static_cast<int>(box); }

// The coefficients in both forms: a, b, c of y = a·x² + b·x + c and p, q
// of y = a·(x − p)² + q.
struct Coefficients {
    double a = 0, b = 0, c = 0, p = 0, q = 0;
};

// The window's state as the core sees it: its controls, the coefficients it
// last took up and which row they came from.
struct WindowState {
    Controls controls;
    bool generalRowIsSource = false;  // else the vertex row is the source
    Coefficients coefficients;
};
