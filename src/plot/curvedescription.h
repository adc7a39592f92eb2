// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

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
// In full, sentence by sentence, in です/ます:
//  - a source text that holds no number is named, as it is drawn as 0; a
//    text beyond the range of a double is said to be too large to draw, and
//    nothing more is told of the curve;
//  - the function in the source row's form with its shape: 下に凸 or 上に凸
//    の放物線 with the vertex and the axis, or for a = 0 a 1 次関数 with its
//    slope or a 定数関数;
//  - that the curve was not drawn because it lies wholly outside the grid;
//  - the function in the other form, where it has one;
//  - the y-intercept and the common points with the x-axis, two of them by
//    their x;
//  - the maximum and the minimum with the x where they lie: over the domain
//    while it was in force (an empty domain, x0 > x1, says that no x
//    satisfies it and where the markers, which compare the two ends, were
//    put; a domain of one point is told by its one value), else over the
//    whole line; no place is named at an infinite end, where no marker is
//    drawn;
//  - the told extremes (or an empty domain's markers) that lie outside the
//    grid, extreme by extreme.
std::string describeCurve(const DrawnCurve& curve);

// The readings for Braille (braille/brailleline.h) of the sentences of
// describeCurve that tell the curve, one per sentence, each built beside
// its print text from the same numbers: a source box read as 0; the
// function with its shape, the vertex and the axis; that it lies off the
// grid; the other form; the intercepts; the extremes and those off the
// grid; or why a curve too large was not drawn. A box's own text, which
// may hold anything, is left out of them.
std::vector<std::string> curveReadings(const DrawnCurve& curve);

// The function with its shape, and the extremes, of describeCurve.
std::string summarizeCurve(const DrawnCurve& curve);

// "y = x² + 1": the function in the source row's form, exact where it can
// be; a curve too large to draw has none and gives "".
std::string curveFormula(const DrawnCurve& curve);

// A domain end as the description writes it: exact where it can be, "-∞"
// or "∞" for an infinite one.
std::string domainEndText(const ReadText& end);
