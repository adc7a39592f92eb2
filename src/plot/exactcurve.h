// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exactcoefficients.h"

#include <gmpxx.h>

#include <optional>

struct DrawnCurve;
struct ReadText;

// The coefficients of a drawn curve, exactly: its source row's texts read
// as exactCoefficients reads the boxes. None when a text was too long to
// keep whole or exact arithmetic cannot carry it; the caller then uses the
// doubles.
std::optional<ExactCoefficients> exactCoefficientsOf(const DrawnCurve& curve);

// A domain end as the plot read it, exactly: a text that holds no number is
// 0, as the plot takes it. None for an infinite end, a text too long to keep
// whole, or one exact arithmetic cannot carry.
std::optional<mpq_class> exactDomainEnd(const ReadText& end);
