// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct PlotState;
struct WindowState;

// Clears the surface and draws the fixed frame: the origin at the center,
// the grid unit from the surface's left edge (rounded half to even), the
// domain band when the domain is in force and shown, the solid axes, the
// dotted grid at -9..9, and the kept trails of maximum and minimum points.
// The kept points take whatever fill the surface holds; nothing is restored
// and the surface is not repainted. The plot's record starts afresh with
// this background: its band and kept points, and no curve.
void drawBackground(const WindowState& state, PlotState& plot);
