// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/score.h"

struct Coefficients;

// What a step of the coefficients (a spin press or Enter that plotted a new
// curve) sounds like: the vertex's old place and then its new one, as two
// short tones (stepScore). Empty when either curve has no vertex (a = 0, a
// line) or its vertex is no finite point.
Score stepSound(const Coefficients& before, const Coefficients& after);
