// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct DrawnCurve;
struct ReadText;

// One curve as the plot drew it, told in Japanese in a textbook's words.
// Its numbers are exact where the texts it came from allow: the source
// row's texts and the domain ends are read as rationals, by the same rules
// as the boxes, and the vertex, the axis, the intercepts and the extremes
// follow from them exactly; a fraction, a surd and a long number get a short
// decimal beside them (約 0.167). Where exact arithmetic cannot carry a text,
// the numbers are the boxes' own. Where the maximum and the minimum lie, and
// whether they exist, is what the markers were given; their values are then
// exact at those x.
//
// In full:
//  - a source text that holds no number is named, as it is drawn as 0; a
//    text beyond the range of a double is said to be too large to draw, and
//    nothing more is told of the curve;
//  - the function in the source row's form, then in the other form;
//  - that the curve was not drawn because it lies wholly outside the grid;
//  - its shape: 下に凸の放物線 or 上に凸の放物線 with the vertex and the
//    axis, or a straight line;
//  - the y-intercept and the common points with the x-axis;
//  - the maximum and the minimum: over the domain while it was in force
//    (an empty domain, x0 > x1, says that no x satisfies it and where the
//    markers, which compare the two ends, were put), else over the whole
//    line; a marker that lies off the grid is said to.
std::string describeCurve(const DrawnCurve& curve);

// The shape, the vertex and the extremes of describeCurve.
std::string summarizeCurve(const DrawnCurve& curve);

// "y = x² + 1": the function in the source row's form, exact where it can
// be; a curve too large to draw has none and gives "".
std::string curveFormula(const DrawnCurve& curve);

// A domain end as the description writes it: exact where it can be, "-∞"
// or "∞" for an infinite one.
std::string domainEndText(const ReadText& end);
