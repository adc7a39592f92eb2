// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactcoefficients.h"

#include "model/windowstate.h"

std::optional<ExactCoefficients> exactCoefficients(const WindowState&) { return std::nullopt; }

mpq_class valueAt(const ExactCoefficients& f, const mpq_class& x)
{
    return mpq_class((f.a * x + f.b) * x + f.c);
}

mpq_class discriminant(const ExactCoefficients& f) { return mpq_class(f.b * f.b - 4 * f.a * f.c); }
