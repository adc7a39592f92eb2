// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

struct Form1;

// The window's reactions to its control events. Each runs to its end and
// finishes in one of four ways: update and plot (updateCoefficients, then
// plotCurve), plot while the domain is in force, background only, or end.
// Indices are those of the control arrays: Value and Spin1 0..5 (general row
// a, b, c; vertex row a, p, q), rangeText and spin2 0..1 (x0, x1),
// maxMinCheck and remainMaxMinCheck 0..1 (maximum, minimum).
namespace handlers {

// The key code that takes a typed value up; the shift state is not looked at.
constexpr std::int16_t EnterKey = 13;

enum class Press { Up, Down };

// Start-up: a = 1, b = 0, c = 0, then the background and the first plot.
void formLoad(Form1& form);

void valueKeyDown(Form1& form, int index, std::int16_t keyCode);
void spin1Press(Form1& form, int index, Press press);
void rangeTextKeyDown(Form1& form, int index, std::int16_t keyCode);
void spin2Press(Form1& form, int index, Press press);
void rangeMoveSpinPress(Form1& form, Press press);

void valueInitButtonClick(Form1& form);
void clearButtonClick(Form1& form);
void exitButtonClick(Form1& form);

// Check-box clicks arrive after the box has taken its new value.
void maxMinCheckClick(Form1& form, int index);
void remainMaxMinCheckClick(Form1& form, int index);
void remainOldCheckClick(Form1& form);
void rangeEnableCheckClick(Form1& form);

}  // namespace handlers
