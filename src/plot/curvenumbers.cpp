// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curvenumbers.h"

#include "plot/exactcurve.h"
#include "plot/shownrows.h"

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
    const ShownRows rows = shownRows(curve);
    n.generalA = rows.a;
    n.generalB = rows.b;
    n.generalC = rows.c;
    n.a = fromDouble(rows.a, n.finite);
    n.b = fromDouble(rows.b, n.finite);
    n.c = fromDouble(rows.c, n.finite);
    if (rows.vertexShown) {
        n.p = fromDouble(rows.p, n.finite);
        n.q = fromDouble(rows.q, n.finite);
    }
    return n;
}
