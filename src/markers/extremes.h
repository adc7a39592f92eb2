// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

class PlotFrame;
struct Trails;
struct WindowState;

// One extreme as the markers show it: whether markExtremes looks for it
// (over the domain both are; over the whole line the minimum of a parabola
// that opens upward, the maximum of one that opens downward), its value, and
// the x of every candidate that attains it, in the order left end, right
// end, vertex (a vertex at an end appears twice). None attains it (count 0:
// there is no such extreme) when no candidate took part or when the extreme
// would be infinite.
struct Extreme {
    bool sought = false;
    double y = 0;
    std::array<double, 3> x{};
    int count = 0;
};

struct Extremes {
    Extreme maximum;
    Extreme minimum;
};

// The maximum and the minimum that markExtremes marks, found the same way,
// from the stored coefficients and the domain controls; nothing is drawn or
// recorded.
Extremes findExtremes(const WindowState& state);

// Finds the maximum and the minimum of f, over the domain while it is in
// force (its two ends and the vertex when it lies inside), otherwise at the
// vertex alone, where a < 0 has only a maximum and a > 0 only a minimum.
// Each candidate's value is f(x) rounded to the 15 significant digits of its
// largest term, (a·x)·x, b·x or c, as the boxes round a sum, so values that
// are equal compare equal; an infinite domain end takes the limit of f on
// its side (by the sign of a, of b for a line; c for a constant). Every
// candidate whose value equals an extreme gets a circle (red for the
// maximum, green for the minimum) at that value; the trail records the x of
// the last such candidate, in the order left end, right end, vertex, with
// the extreme value, while the trail holds fewer than 9999 points. A
// candidate that was never computed (the vertex of a straight line) or whose
// value is no number takes no part; an extreme that no candidate gives, or
// that would be infinite, is neither marked nor recorded. A straight line
// without a domain marks nothing. The pen colour and fill of the last step
// that ran stay on the surface.
void markExtremes(const WindowState& state, const PlotFrame& frame, Trails& trails);

// The smallest of yL, yR and, when x0 <= xv <= x1 and the vertex was
// computed, yv; x0, x1 are read from the domain boxes. Only strictly smaller
// values replace an earlier one, so ties keep the earlier candidate. Values
// that are no number take no part; NaN when none is left. Infinite values
// take part like any other.
double findMinimum(const WindowState& state, double yL, double yR, double yv, double xv,
                   bool hasVertex);

// As findMinimum, with the largest value.
double findMaximum(const WindowState& state, double yL, double yR, double yv, double xv,
                   bool hasVertex);
