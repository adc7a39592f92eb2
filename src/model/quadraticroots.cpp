// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quadraticroots.h"

#include "model/exactcoefficients.h"
#include "model/squareroot.h"

#include <optional>
#include <utility>

QuadraticRoots rootsOf(const ExactCoefficients& f)
{
    using Kind = QuadraticRoots::Kind;
    QuadraticRoots roots;
    const mpq_class d = discriminant(f);
    if (sgn(d) < 0)
        return roots;
    // The roots are center ± √d / (2|a|).
    roots.center = -f.b / (2 * f.a);
    if (sgn(d) == 0) {
        roots.kind = Kind::Touching;
        roots.first = roots.center;
        return roots;
    }
    const std::optional<SquareRoot> root = squareRootOf(d);
    if (!root) {
        roots.kind = Kind::BeyondReach;
        return roots;
    }
    const mpq_class halfWidth = root->coefficient / (2 * abs(f.a));
    if (root->radicand == 1) {
        roots.kind = Kind::TwoRational;
        roots.first = roots.center - halfWidth;
        roots.second = roots.center + halfWidth;
        return roots;
    }
    roots.kind = Kind::TwoIrrational;
    roots.coefficient = halfWidth;
    roots.radicand = root->radicand;
    return roots;
}
