// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct PlotState;
struct WindowState;

// The window's reactions to what the user does. Each runs to its end and
// finishes in one of four ways: update and plot (updateCoefficients, then
// plotCurve), plot while the domain is in force, background only, or end.
// Indices are those of the control arrays: the coefficient boxes and their
// spin buttons 0..5 (general row a, b, c; vertex row a, p, q), the domain
// ends and their spin buttons 0..1 (x0, x1), the show and keep boxes 0..1
// (ExtremeBox::Maximum, ExtremeBox::Minimum).
namespace handlers {

// Which arrow of a spin button: Up is the upper one, or on the domain shift
// the right one.
enum class Direction { Up, Down };

// The window opened: a = 1, b = 0, c = 0, then the background and the first
// plot.
void onStart(WindowState& state, PlotState& plot);

// Enter in a coefficient box: its row becomes the source.
void onCoefficientEntered(WindowState& state, PlotState& plot, int index);
// A coefficient's spin button: the box moves by the coefficient step and its
// row becomes the source.
void onCoefficientStep(WindowState& state, PlotState& plot, int index, Direction direction);
// Enter in a domain end box.
void onDomainEndEntered(WindowState& state, PlotState& plot);
// A domain end's spin button: the end moves by the domain step.
void onDomainEndStep(WindowState& state, PlotState& plot, int index, Direction direction);
// The domain shift: both ends move by the domain step.
void onDomainShift(WindowState& state, PlotState& plot, Direction direction);

void onResetCoefficients(WindowState& state, PlotState& plot);
void onClear(WindowState& state, PlotState& plot);
void onExit(WindowState& state);

// A check box's click, which arrives once the box has its new state.
void onShowExtremeToggled(WindowState& state, PlotState& plot, int index);
void onKeepTrailToggled(WindowState& state, PlotState& plot);
void onKeepCurvesToggled(WindowState& state, PlotState& plot);
void onDomainInForceToggled(WindowState& state, PlotState& plot);

}  // namespace handlers
