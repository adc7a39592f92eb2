// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth.h"

#include "sound/score.h"

std::vector<std::int16_t> render(const Score&, int) { return {}; }
