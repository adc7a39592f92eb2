// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

struct Form1;

// One extreme as the markers show it: whether markExtremes looks for it
// (over the domain both are; over the whole line the minimum of a parabola
// that opens upward, the maximum of one that opens downward), its value, and
// the x of every candidate that attains it, in the order left end, right
// end, vertex (a vertex at an end appears twice). None attains it when no
// candidate gives a value it equals.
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
Extremes findExtremes(const Form1& form);

// Finds the maximum and the minimum of f, over the domain while it is in
// force (its two ends and the vertex when it lies inside), otherwise at the
// vertex alone, where a < 0 has only a maximum and a > 0 only a minimum.
// Every candidate whose value equals an extreme gets a circle (red for the
// maximum, green for the minimum); the trail records the x of the last such
// candidate, in the order left end, right end, vertex, with the extreme
// value, while the trail holds fewer than 9999 points. A candidate that was
// never computed (the vertex of a straight line) or whose value is no number
// (f at an infinite domain end) takes no part; an extreme that no candidate
// gives is neither marked nor recorded. A straight
// line without a domain marks nothing. The pen colour and fill of the last
// step that ran stay on the surface.
void markExtremes(Form1& form);

// The smallest of yL, yR and, when x0 <= xv <= x1 and the vertex was
// computed, yv; x0, x1 are read from the domain boxes. Only strictly smaller
// values replace an earlier one, so ties keep the earlier candidate. Values
// that are no number take no part; NaN when none is left.
double findMinimum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex);

// As findMinimum, with the largest value.
double findMaximum(const Form1& form, double yL, double yR, double yv, double xv, bool hasVertex);
