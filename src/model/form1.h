// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/ports.h"

#include <array>
#include <cstdint>

class Surface;

// 16-bit flags: true is stored as -1, false as 0; any non-zero value is true.
using Flag16 = std::int16_t;
constexpr Flag16 True16 = -1;
constexpr Flag16 False16 = 0;

// A trail of extreme points. Row i (1 <= i <= count) holds one point: column
// 1 its x, column 2 its y. Row 0, the last row and column 0 are never used.
constexpr int MarkRows = 10001;
constexpr std::int16_t MarkCapacity = MarkRows - 2;  // 9999 points
using MarkTable = std::array<std::array<double, 3>, MarkRows>;

// The controls the routines read and write, named as in the window.
// Elements with the same index in different arrays belong together.
struct FormControls {
    std::array<TextBox*, 6> Value{};      // a, b, c of the general row; a, p, q of the vertex row
    std::array<TextBox*, 2> rangeText{};  // domain ends x0, x1
    TextBox* intervalText = nullptr;      // step of the coefficient spin buttons
    TextBox* intervalText2 = nullptr;     // step of the domain spin buttons
    CheckBox* rangeEnableCheck = nullptr;
    CheckBox* dispRangeCheck = nullptr;  // the single member dispRangeCheck(0)
    CheckBox* remainOldCheck = nullptr;
    std::array<CheckBox*, 2> maxMinCheck{};        // show maximum, show minimum
    std::array<CheckBox*, 2> remainMaxMinCheck{};  // keep maximum, keep minimum trail
    Slider* densityBar = nullptr;
    Surface* Graph = nullptr;
    ProgramEnd* program = nullptr;
};

// The state record of the window. Everything starts at zero and lives for
// the whole run; the trails are fixed tables, so plotting never allocates.
struct Form1 {
    std::int16_t gridUnit = 0;     // surface units per graph unit, negative once drawn
    Flag16 generalMode = False16;  // the general row is the source of the coefficients
    double coefA = 0;
    double coefB = 0;
    double coefC = 0;
    double coefP = 0;
    double coefQ = 0;
    MarkTable maxMarks{};
    MarkTable minMarks{};
    std::int16_t maxMarkCount = 0;
    std::int16_t minMarkCount = 0;

    FormControls controls;
};
