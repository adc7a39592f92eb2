// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

struct WindowState;

// One extreme of f: whether it is sought (over the domain both are; over the
// whole line the minimum of a parabola that opens upward, the maximum of one
// that opens downward), its value, and the x of every candidate that attains
// it, in the order left end, right end, vertex (a vertex at an end appears
// twice). None attains it (count 0: there is no such extreme) when no
// candidate took part or when the extreme would be infinite.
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

// The maximum and the minimum of f from the stored coefficients and the
// domain controls: over the domain while it is in force (its two ends, and
// the vertex when x0 <= xv <= x1), otherwise at the vertex alone, where a < 0
// has only a maximum and a > 0 only a minimum, and a straight line none.
// Each candidate's value is f(x) rounded to the 15 significant digits of its
// largest term, (a·x)·x, b·x or c, as the boxes round a sum, so values that
// are equal compare equal; an infinite domain end takes the limit of f on its
// side (by the sign of a, of b for a line; c for a constant). Over the domain
// the search starts at the left end and a later candidate replaces the result
// only when it is strictly better. A candidate never computed (the vertex of
// a straight line) or whose value is no number takes no part.
Extremes findExtremes(const WindowState& state);
