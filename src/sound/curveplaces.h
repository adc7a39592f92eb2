// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exactcoefficients.h"

#include <gmpxx.h>

#include <array>
#include <optional>
#include <vector>

struct DrawnCurve;

// An irrational root center + sign·coefficient·√radicand, as surdText
// writes it.
struct Surd {
    mpq_class center;
    mpq_class coefficient;
    mpz_class radicand;
    int sign = 1;
};

// An x on a curve and how it is known: exactly where it is rational and the
// curve's texts allow, as a surd for an irrational root, else only as its
// double.
struct CurveX {
    double value = 0;
    std::optional<mpq_class> exact;
    std::optional<Surd> surd;
};

// An x known only as its double; one known exactly.
CurveX doubleX(double x);
CurveX exactX(const mpq_class& x);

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

// f(x) exactly, where both are exact (0 at a surd, which is a root); none
// elsewhere.
std::optional<mpq_class> exactValueAt(const std::optional<ExactCoefficients>& f, const CurveX& x);

// f(x) in the stored coefficients' double arithmetic.
double valueOf(const DrawnCurve& curve, double x);

// The x in [from, to] where f(x) = level, ascending; none where f is that
// level all along (the constant line y = level).
std::vector<double> levelCrossings(const DrawnCurve& curve, double level, double from, double to);
