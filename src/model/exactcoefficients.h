// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <optional>

struct WindowState;

// The coefficients of the curve in force, exactly, in both forms.
struct ExactCoefficients {
    mpq_class a, b, c, p, q;
    bool hasVertex = false;  // a != 0
};

// The coefficients of the curve in force, exactly. The source row's texts
// (WindowState::generalRowIsSource tells the row) are read exactly where
// readNumber of the text is the value in force (coefficients.a, .b, .c or
// .a, .p, .q); a text typed and not taken up gives way to the value
// in force, taken as the decimal formatNumber writes for it. The other row is
// computed from them: p = -b/(2a), q = c - b²/(4a); b = -2ap, c = ap² + q.
// std::nullopt when a source text is Infinite or Unreachable, and the caller
// uses the doubles; a text that holds no number counts as 0, as the plot
// draws it. Without a vertex (a = 0), p and q are 0.
std::optional<ExactCoefficients> exactCoefficients(const WindowState& state);

// a·x² + b·x + c.
mpq_class valueAt(const ExactCoefficients& f, const mpq_class& x);

// b² - 4ac.
mpq_class discriminant(const ExactCoefficients& f);
