// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/score.h"

#include "plot/plotrecord.h"

#include <cmath>

Score scoreOf(const DrawnCurve&, double seconds)
{
    Score score;
    score.seconds = seconds;
    return score;
}

double frequencyOf(double y) { return 440.0 * std::exp2(y / 10.0); }
