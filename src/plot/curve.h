// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct PlotState;
struct WindowState;

// Draws y = a·x² + b·x + c, sampled from x = 10 down to x = -10 by the
// density slider, over a fresh background unless the keep-curves box is
// ticked (a grayed one does not keep them). Consecutive samples inside the -10..10 square are joined; while
// the domain is in force the curve is strong inside it and pale outside.
// Hands over to markExtremes when a show box is ticked, adds the curve to the
// plot's record (with the extremes its markers are given and whether any
// piece lay on the grid), repaints the surface and sets the pen width back
// to 1.
void plotCurve(const WindowState& state, PlotState& plot);
