// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exactcoefficients.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

struct DrawnCurve;

// An irrational number center + sign·coefficient·√radicand (coefficient > 0,
// radicand square-free and > 1), as surdText writes it: a root, a root
// moved by a rational step, or the curve's value there.
struct Surd {
    mpq_class center;
    mpq_class coefficient;
    mpz_class radicand;
    int sign = 1;
};

// An x on a curve and how it is known: exactly where it is rational and the
// curve's texts allow, as a surd for an irrational root (and for a root
// moved by rational steps), else only as its double.
struct CurveX {
    double value = 0;
    std::optional<mpq_class> exact;
    std::optional<Surd> surd;
};

// An x known only as its double; one known exactly; a surd.
CurveX doubleX(double x);
CurveX exactX(const mpq_class& x);
CurveX surdX(const Surd& x);
// x + delta, known as well as x is: a rational or a surd stays exact.
CurveX shiftedX(const CurveX& x, const mpq_class& delta);

// What lies at one x of the curve: a place that is more than one thing at
// once (the vertex on the y-axis) is one place.
struct CurvePlace {
    CurveX x;
    double y = 0;                     // f(x)
    std::optional<mpq_class> exactY;  // f(x) exactly, where x and the coefficients are exact
    bool vertex = false;
    bool xIntercept = false;
    bool touching = false;  // the x-intercept is a double root: the curve touches the axis
    bool yIntercept = false;
    std::array<bool, 2> domainEnd{};  // left, right: only while the domain is in force
    std::array<bool, 2> extreme{};    // by ExtremeBox: a marker of that extreme was drawn here
};

// The places of the curve from x = -10 to 10, in x order: the vertex, the
// x-intercepts (none for the x-axis itself), the y-intercept, the domain's
// ends while it is in force, and where the markers of the maximum and the
// minimum were drawn.
std::vector<CurvePlace> placesOf(const DrawnCurve& curve);

// f(x) exactly where both are exact and the value is rational (at a root
// written as a surd it is 0); none elsewhere.
std::optional<mpq_class> exactValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x);
// f(x) at a surd x where the value is irrational, as a surd itself; none
// elsewhere.
std::optional<Surd> surdValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x);
// f(x) as a double, from the exact value where there is one, so that a
// value on the grid's edge is exactly ±10.
double yAt(const DrawnCurve& curve, const CurveX& x);

// Whether a y lies on the grid, its edges included.
bool onGrid(double y);

// Whether the domain is in force and no x satisfies it (x0 > x1): its ends
// are then places of their own, not the ends of a stretch of the curve.
bool emptyDomain(const DrawnCurve& curve);

// The x of a parabola's vertex, exact where the curve is.
CurveX vertexX(const DrawnCurve& curve);

// Where the trace starts on a parabola: its vertex where that lies on the
// grid, else the point of the curve on the grid nearest the vertex (on the
// side of direction, -1 or 1, where two are equally near), else the x
// nearest the vertex's within x = -10..10, which may be the vertex's own.
// Exact where the curve is.
struct TraceStart {
    CurveX x;
    bool atVertex = false;
};
TraceStart nearestToVertex(const DrawnCurve& curve, int direction);

// f(x) in the stored coefficients' double arithmetic.
double valueOf(const DrawnCurve& curve, double x);

// The x in [from, to] where f(x) = level, ascending; none where f is that
// level all along (the constant line y = level).
std::vector<double> levelCrossings(const DrawnCurve& curve, double level, double from, double to);
