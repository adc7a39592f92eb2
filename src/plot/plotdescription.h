// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct Form1;

// What the plot shows, in Japanese, for a screen reader: a sentence built
// from the stored coefficients and the controls as a plot leaves them.
//  - The function in the form of the source row, then in the other form; a
//    general form with a = 0 has none ("a = 0 なので標準形はありません").
//  - Whether the parabola opens upward or downward, or that the graph is a
//    straight line without a vertex; the vertex (p, q) and the axis x = p.
//  - The y-intercept; the x-intercepts, the one point where the parabola
//    touches the axis, or that there are none. The discriminant b² − 4ac is
//    rounded as the boxes round a sum (roundSum), so terms that cancel to a
//    residue count as zero: (x + 0.1)² touches the axis once. A straight
//    line meets the axis at −c/b, nowhere (b = 0), or lies on it (b = c = 0).
//  - While the domain is in force: the domain, and its maximum and minimum
//    with every x the markers circle them at, whether or not the markers
//    are shown; a reversed domain says that only its ends are compared.
// Coefficients are the numbers their boxes show, without the leading blank
// (a box reads as shown when it lies within a billionth of the value in
// force; text typed into it and not yet taken up gives way to the stored
// value); every other number is written by formatNumber. Values that are not
// finite never fail: they are written as formatNumber writes them, and
// intercepts that are not finite are said to be beyond reckoning.
std::string describePlot(const Form1& form);

// Where the curve lies, in short: the part of describePlot that tells its
// shape and vertex and, while the domain is in force, the extremes over it.
// A control carries it, so that a student on the control hears where the
// vertex went without moving to the plot.
std::string summarizePlot(const Form1& form);
