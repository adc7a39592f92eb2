// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stepsound.h"

#include "model/windowstate.h"

#include <cmath>

namespace {

// p and q are kept from an earlier curve while a = 0, so only a tells
// whether they are this curve's vertex.
bool hasVertex(const Coefficients& c)
{
    return c.a != 0 && std::isfinite(c.a) && std::isfinite(c.p) && std::isfinite(c.q);
}

}  // namespace

Score stepSound(const Coefficients& before, const Coefficients& after)
{
    if (!hasVertex(before) || !hasVertex(after))
        return {};
    return stepScore(before.p, before.q, after.p, after.q);
}
