// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/windowstate.h"

// f(x) = a·x² + b·x + c with the stored coefficients, always evaluated in
// this order of operations so the curve and the markers agree to the bit.
inline double quadraticAt(const WindowState& state, double x)
{
    return (state.coefficients.a * x) * x + state.coefficients.b * x + state.coefficients.c;
}

// The x of the vertex of a·x² + b·x + c (a ≠ 0) in two orders of operations,
// which part only where 2a or b / a overflows or the halving leaves the
// normal numbers.
// −b / (2a): the vertex row's p, so its box keeps the text it always showed,
// and the description's point of contact, which is that p.
inline double vertexX(double a, double b) { return (-b) / (2 * a); }
// (−b / a) / 2: the x the extremum search evaluates, so the markers keep
// their places and values.
inline double markedVertexX(double a, double b) { return (-b / a) / 2; }

// The discriminant b² − 4ac, and its two terms for callers that round it as
// a sum of them.
struct Discriminant {
    double square;   // b·b
    double product;  // (4a)·c
    double value() const { return square - product; }
};
inline Discriminant discriminant(double a, double b, double c) { return {b * b, (4 * a) * c}; }
