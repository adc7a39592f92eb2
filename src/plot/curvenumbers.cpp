// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curvenumbers.h"

#include "model/numbertext.h"
#include "plot/exactcurve.h"
#include "plot/plotrecord.h"

#include <cmath>

namespace {

WrittenNumber fromDouble(double v, bool& finite)
{
    if (!std::isfinite(v)) {
        finite = false;
        return {};
    }
    return writtenDouble(v);
}

}  // namespace

CurveNumbers numbersOf(const DrawnCurve& curve)
{
    CurveNumbers n;
    n.exact = exactCoefficientsOf(curve);
    if (n.exact) {
        const ExactCoefficients& f = *n.exact;
        n.a = writtenExact(f.a);
        n.b = writtenExact(f.b);
        n.c = writtenExact(f.c);
        n.p = writtenExact(f.p);
        n.q = writtenExact(f.q);
        return n;
    }
    // The other row as updateCoefficients writes it, without the residue of
    // terms that cancel.
    double q = curve.q;
    double c = curve.c;
    if (curve.generalRowIsSource && curve.a != 0)
        q = roundSum(curve.q, curve.c, (curve.b * curve.b) / (4 * curve.a));
    if (!curve.generalRowIsSource)
        c = roundSum(curve.c, (curve.a * curve.p) * curve.p, curve.q);
    n.generalA = curve.a;
    n.generalB = curve.b;
    n.generalC = c;
    n.a = fromDouble(curve.a, n.finite);
    n.b = fromDouble(curve.b, n.finite);
    n.c = fromDouble(c, n.finite);
    if (curve.a != 0) {
        n.p = fromDouble(curve.p, n.finite);
        n.q = fromDouble(q, n.finite);
    }
    return n;
}
