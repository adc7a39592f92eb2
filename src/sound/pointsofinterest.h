// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/curveplaces.h"

#include <string>
#include <vector>

struct DrawnCurve;

// A point of interest of a curve with its spoken text: "頂点 (1, 4)",
// "x 軸との交点 (3, 0)", "最小値 -32（x = -2、定義域の左端）", "y 軸との交点
// (0, 3)", "定義域の左端 (-2, 5)".
struct PointOfInterest {
    double x = 0;
    double y = 0;
    std::string spoken;
    CurveX curveX;  // x as it is known, exactly where it can be
};

// The points of interest of a curve from x = -10 to 10, in x order: the
// x-intercepts (x 軸との接点 where the curve touches the axis), the
// y-intercept, the vertex, the domain's ends while it is in force, and the
// maximum and the minimum where their markers were drawn. Things
// at one x are one point, its names joined: "頂点、y 軸との交点 (0, 3)". An
// extreme is told with its value, its x and what lies there: "最大値 4（x =
// 1、頂点）", "最小値 -32（x = -2、定義域の左端）". An empty domain (x0 > x1)
// has no extreme: its ends are told as its ends and as the places of the
// markers drawn there, "定義域の右端、最小値の印 (-5, -55)". The numbers are
// the description's: exact where exact, a fraction or a surd with its short
// decimal beside it.
std::vector<PointOfInterest> pointsOfInterest(const DrawnCurve& curve);

// "x = 2, y = 4": the point of the curve at x, its numbers by the
// description's rule: exact where exact (an x that is a point of interest
// is known as that point is; any other x as the decimal of its 15
// significant digits, so 0.1 + 0.2 is 0.3), a fraction or a surd with its
// short decimal. A point above or below the grid is said to be outside it,
// one on its edge is on it: "x = 5, y = 25、グラフの範囲（-10 から 10）の外".
std::string spokenCoordinates(const DrawnCurve& curve, double x);
// The same for an x known as a CurveX. One known only as a double, though
// the curve is exact, and a surd where f is irrational (a root moved by a
// step) are told, with their y, as short decimals after 約, rounded from the
// exact values.
std::string spokenCoordinates(const DrawnCurve& curve, const CurveX& x);

// The reading of spokenCoordinates for Braille (braille/brailleline.h), the
// same numbers in the formula markup: "$x=2$、 $y=4$", "$x=5$、 $y=25$、
// グラフノ ハンイ（$-10$ カラ $10$）ノ ソト".
std::string coordinatesReading(const DrawnCurve& curve, const CurveX& x);

// "頂点 (26, -3) はグラフの範囲（-10 から 10）の外にあります。": where the vertex of a
// parabola is, said where the trace cannot start there.
std::string vertexOffGrid(const DrawnCurve& curve);

// "、グラフの範囲（-10 から 10）の外" for a y above or below the grid, else
// "" (also on its edge, y = ±10).
std::string offGridNote(double y);
