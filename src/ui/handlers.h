// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/windowstate.h"
#include "ui/plotchange.h"

struct PlotState;
struct WindowState;

// The window's reactions to what the user does. Each runs to its end and
// finishes in one of four ways: update and plot (updateCoefficients, then
// plotCurve), plot while the domain is in force, background only, or end;
// each tells what it drew, for the window to pass on.
// Indices are those of the control arrays: the coefficient boxes and their
// spin buttons 0..5 (general row a, b, c; vertex row a, p, q), the domain
// ends and their spin buttons 0..1 (x0, x1), the show and keep boxes 0..1
// (ExtremeBox::Maximum, ExtremeBox::Minimum).
namespace handlers {

// Which arrow of a spin button: Up is the upper one, or on the domain shift
// the right one.
enum class Direction { Up, Down };

// The coefficients the window starts with and the reset button restores:
// y = x², a = 1, b = 0, c = 0 (and p = 0, q = 0).
inline constexpr Coefficients StartCoefficients{1, 0, 0, 0, 0};

// The window opened: a, b, c of StartCoefficients, then the background and
// the first plot.
PlotChange onStart(WindowState& state, PlotState& plot);

// Enter in a coefficient box: its row becomes the source.
PlotChange onCoefficientEntered(WindowState& state, PlotState& plot, int index);
// A coefficient's spin button: the box moves by the coefficient step and its
// row becomes the source.
PlotChange onCoefficientStep(WindowState& state, PlotState& plot, int index, Direction direction);
// Enter in a domain end box. The domain's events plot only while the domain
// is in force, and otherwise leave the plot Unchanged.
PlotChange onDomainEndEntered(WindowState& state, PlotState& plot);
// A domain end's spin button: the end moves by the domain step.
PlotChange onDomainEndStep(WindowState& state, PlotState& plot, int index, Direction direction);
// The domain shift: both ends move by the domain step.
PlotChange onDomainShift(WindowState& state, PlotState& plot, Direction direction);

PlotChange onResetCoefficients(WindowState& state, PlotState& plot);
PlotChange onClear(WindowState& state, PlotState& plot);
void onExit(WindowState& state);

// A check box's click, which arrives once the box has its new state.
PlotChange onShowExtremeToggled(WindowState& state, PlotState& plot, int index);
PlotChange onKeepTrailToggled(WindowState& state, PlotState& plot);
PlotChange onKeepCurvesToggled(WindowState& state, PlotState& plot);
PlotChange onDomainInForceToggled(WindowState& state, PlotState& plot);

}  // namespace handlers
