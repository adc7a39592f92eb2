// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/stepsound.h"

#include "model/windowstate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

// The first and the last sounding tone of a score.
const Tone* firstSounding(const Score& score)
{
    for (const Tone& tone : score.tones)
        if (tone.gain > 0)
            return &tone;
    return nullptr;
}

const Tone* lastSounding(const Score& score)
{
    for (auto tone = score.tones.rbegin(); tone != score.tones.rend(); ++tone)
        if (tone->gain > 0)
            return &*tone;
    return nullptr;
}

// y = x², vertex (0, 0), stepped to y = (x - 5)² + 10, vertex (5, 10): the
// old place first, at the middle of the pitch range (440 Hz at y = 0) in the
// middle, then the new one at its top (880 Hz at y = 10), to the right.
TEST(StepSound, TheOldVertexThenTheNewOne)
{
    const Score score = stepSound({1, 0, 0, 0, 0}, {1, -10, 35, 5, 10});
    const Tone* from = firstSounding(score);
    const Tone* to = lastSounding(score);
    ASSERT_TRUE(from && to);
    ASSERT_NE(from, to);
    EXPECT_LT(from->start, to->start);
    EXPECT_NEAR(440, from->frequency, 0.5);
    EXPECT_NEAR(880, to->frequency, 0.5);
    EXPECT_NEAR(0, from->pan, 1e-9);
    EXPECT_GT(to->pan, 0);
}

struct NoVertexCase {
    const char* name;
    Coefficients before, after;
};

void PrintTo(const NoVertexCase& c, std::ostream* out) { *out << c.name; }

class StepSoundWithoutAVertex : public testing::TestWithParam<NoVertexCase> {};

// Without a vertex before or after the step there is nothing to hear: p and
// q of a line are those of an earlier curve.
TEST_P(StepSoundWithoutAVertex, IsSilent)
{
    const Score score = stepSound(GetParam().before, GetParam().after);
    EXPECT_TRUE(score.tones.empty());
    EXPECT_TRUE(score.cues.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, StepSoundWithoutAVertex, testing::Values(
    NoVertexCase{"from_a_line", {0, 2, 1, 3, 4}, {1, 0, 0, 0, 0}},
    NoVertexCase{"to_a_line", {1, 0, 0, 0, 0}, {0, 2, 1, 3, 4}},
    NoVertexCase{"to_an_infinite_a", {1, 0, 0, 0, 0}, {Inf, 0, 0, 0, NAN}},
    NoVertexCase{"from_a_vertex_of_no_number", {1, 0, 0, NAN, 0}, {1, 0, 0, 0, 0}}),
    [](const testing::TestParamInfo<NoVertexCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
