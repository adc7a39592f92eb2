// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

struct Score;

// Renders a score as 16-bit signed stereo PCM, interleaved L R, at
// sampleRate, score.seconds long (plus the ring of a cue near its end): the
// tone's phase runs on across its stretches, Above a sine and Below a
// rounder tone of odd harmonics, panned at equal power, with a short
// raised-cosine ramp wherever it starts, stops or changes gain, so that it
// never clicks; where the curve is off the grid, a soft bright hiss above
// it or a soft dark hush below it in the tone's place; the cues over it as
// cuesound.h tells. Headroom and a limiter keep every sample below full
// scale, whatever sounds at once; all is played at the score's volume. A
// sampleRate <= 0 gives nothing.
std::vector<std::int16_t> render(const Score& score, int sampleRate);
