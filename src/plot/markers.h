// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class PlotFrame;
struct Trails;
struct WindowState;

// Marks the extremes findExtremes finds whose show box is ticked: a circle
// at every candidate that attains one (red for the maximum, green for the
// minimum), drawn in the pen the curve left; the trail records the x of the
// last such candidate, in the order left end, right end, vertex, with the
// extreme value, while it holds fewer than 9999 points. An extreme that none
// attains is neither marked nor recorded, so a straight line without a
// domain marks nothing. The pen color and fill of the last step that ran
// stay on the surface.
void markExtremes(const WindowState& state, const PlotFrame& frame, Trails& trails);
