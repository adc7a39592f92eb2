// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/shownrows.h"

#include "model/numbertext.h"
#include "plot/exactcurve.h"
#include "plot/plotrecord.h"

#include <algorithm>
#include <cmath>

ShownRows shownRows(const DrawnCurve& curve)
{
    ShownRows rows{curve.a, curve.b, curve.c, curve.p, curve.q, true};
    if (curve.generalRowIsSource && curve.a != 0)
        rows.q = roundSum(curve.q, curve.c, (curve.b * curve.b) / (4 * curve.a));
    if (!curve.generalRowIsSource)
        rows.c = roundSum(curve.c, (curve.a * curve.p) * curve.p, curve.q);
    rows.vertexShown = curve.a != 0;
    return rows;
}

bool tooLargeToDraw(const DrawnCurve& curve)
{
    const bool sourceTooLarge = std::any_of(curve.source.begin(), curve.source.end(),
                                            [](const ReadText& t) { return std::isinf(t.value); });
    if (sourceTooLarge)
        return true;
    if (exactCoefficientsOf(curve))
        return false;
    const ShownRows rows = shownRows(curve);
    const bool generalFinite =
        std::isfinite(rows.a) && std::isfinite(rows.b) && std::isfinite(rows.c);
    const bool vertexFinite = !rows.vertexShown || (std::isfinite(rows.p) && std::isfinite(rows.q));
    return !(generalFinite && vertexFinite);
}
