// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth.h"

#include "curveform.h"
#include "listening.h"
#include "sound/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr int Rate = RenderRate;
constexpr std::size_t Frame = 4096;

// The strongest frequency of the frame centered at `seconds`, over the
// tone's range.
double peakAt(const std::vector<double>& samples, double seconds)
{
    const auto first = static_cast<std::size_t>(seconds * Rate) - Frame / 2;
    return strongestFrequency(samples, first, Frame, 150, 1000);
}

Score steady(double frequency, double pan, Timbre timbre, double seconds = 0.5)
{
    Score score;
    score.seconds = seconds;
    score.tones.push_back({0, seconds, frequency, frequency, pan, pan, 1, timbre});
    return score;
}

struct PeakCase {
    const char* name;
    double frequency;
    Timbre timbre;
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.name; }

class Peak : public testing::TestWithParam<PeakCase> {};

TEST_P(Peak, OfASteadyToneIsItsFrequency)
{
    const std::vector<std::int16_t> pcm = render(steady(GetParam().frequency, 0, GetParam().timbre),
                                                 Rate);
    EXPECT_NEAR(peakAt(channelOf(pcm, 0), 0.25), GetParam().frequency, 2);
}

// clang-format off
const PeakCase peakCases[] = {
    {"low_above", 220, Timbre::Above},
    {"middle_above", 440, Timbre::Above},
    {"high_above", 880, Timbre::Above},
    {"low_below", 235.79, Timbre::Below},
    {"middle_below", 410.53, Timbre::Below},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Render, Peak, testing::ValuesIn(peakCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Render, BelowHasOvertonesTheSineHasNot)
{
    const auto third = [](Timbre timbre) {
        const std::vector<double> left = channelOf(render(steady(300, 0, timbre), Rate), 0);
        const auto first = static_cast<std::size_t>(0.1 * Rate);
        return powerAt(left, first, Frame, 900) / powerAt(left, first, Frame, 300);
    };
    EXPECT_LT(third(Timbre::Above), 1e-4);
    EXPECT_GT(third(Timbre::Below), 0.05);
}

struct SweepCase {
    const char* name;
    CurveCase curve;
    std::vector<double> xs;
};

void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class SweepSpectrum : public testing::TestWithParam<SweepCase> {};

// A slow sweep, so that the pitch barely moves within a frame.
TEST_P(SweepSpectrum, FollowsTheScoresPitch)
{
    constexpr double Seconds = 40;
    CurveForm form;
    const Score score = scoreOf(form.plotted(GetParam().curve), Seconds);
    const std::vector<double> left = channelOf(render(score, Rate), 0);
    for (double x : GetParam().xs) {
        const double t = (x + 10) / 20 * Seconds;
        const auto tone = std::find_if(score.tones.begin(), score.tones.end(),
                                       [&](const Tone& tone) {
                                           return tone.start <= t && t < tone.start + tone.duration;
                                       });
        ASSERT_NE(tone, score.tones.end());
        const double share = (t - tone->start) / tone->duration;
        const double expected = tone->frequency + (tone->endFrequency - tone->frequency) * share;
        EXPECT_NEAR(peakAt(left, t), expected, 3) << "x = " << x;
    }
}

// clang-format off
const SweepCase sweepCases[] = {
    {"valley", {Row::General, {"1", "0", "0"}}, {-3, -1.5, 0, 2, 3}},
    {"hill_below", {Row::General, {"-1", "0", "0"}}, {-3, -1, 1.5, 3}},
    {"line", {Row::General, {"0", "0.5", "1"}}, {-8, -2, 0, 6}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Render, SweepSpectrum, testing::ValuesIn(sweepCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Render, PansAtEqualPower)
{
    const auto energies = [](double pan) {
        const std::vector<std::int16_t> pcm = render(steady(440, pan, Timbre::Above), Rate);
        const std::vector<double> left = channelOf(pcm, 0), right = channelOf(pcm, 1);
        return std::pair{energyOf(left, 0, left.size()), energyOf(right, 0, right.size())};
    };
    const auto [centerLeft, centerRight] = energies(0);
    EXPECT_NEAR(centerLeft / centerRight, 1, 1e-3);
    const auto [farLeft, farLeftRight] = energies(-1);
    EXPECT_LT(farLeftRight, 1e-6 * farLeft);
    const auto [farRightLeft, farRight] = energies(1);
    EXPECT_LT(farRightLeft, 1e-6 * farRight);
    const auto [halfLeft, halfRight] = energies(0.5);
    EXPECT_NEAR(halfRight / halfLeft, 5.8284, 0.01);  // tan²(3π/8)
    const double total = centerLeft + centerRight;
    EXPECT_NEAR((farLeft + farLeftRight) / total, 1, 1e-3);
    EXPECT_NEAR((halfLeft + halfRight) / total, 1, 1e-3);
}

TEST(Render, ASweepMovesFromLeftToRight)
{
    CurveForm form;
    const std::vector<std::int16_t> pcm = render(
        scoreOf(form.plotted({Row::General, {"0", "0", "3"}}), 4), Rate);
    const std::vector<double> left = channelOf(pcm, 0), right = channelOf(pcm, 1);
    const std::size_t tenth = left.size() / 10;
    EXPECT_GT(energyOf(left, 0, tenth), 10 * energyOf(right, 0, tenth));
    EXPECT_GT(energyOf(right, 9 * tenth, tenth), 10 * energyOf(left, 9 * tenth, tenth));
}

double largestJump(const std::vector<double>& samples, std::size_t first, std::size_t last)
{
    double largest = 0;
    for (std::size_t i = first + 1; i < last && i < samples.size(); ++i)
        largest = std::max(largest, std::fabs(samples[i] - samples[i - 1]));
    return largest;
}

// Full, soft, silent and full again, then below the axis, each step and the
// end at a phase far from a zero crossing: every step ramps, so no sample
// jumps further than the steady tone's own do.
TEST(Render, NoClicksAtTheEndsOrAtAnyStep)
{
    Score score;
    score.seconds = 1.9;
    constexpr double F = 227;
    score.tones = {{0, 0.4, F, F, 0, 0, 1, Timbre::Above},
                   {0.4, 0.4, F, F, 0, 0, 0.3, Timbre::Above},
                   {0.8, 0.4, F, F, 0, 0, 0, Timbre::Above},
                   {1.2, 0.4, F, F, 0, 0, 1, Timbre::Above},
                   {1.6, 0.3, F, F, 0, 0, 1, Timbre::Below}};
    const std::vector<double> left = channelOf(render(score, Rate), 0);
    const auto at = [](double seconds) { return static_cast<std::size_t>(seconds * Rate); };
    const double steady = std::max(largestJump(left, at(0.1), at(0.3)),
                                   largestJump(left, at(1.7), at(1.85)));
    ASSERT_GT(steady, 0);
    EXPECT_LE(largestJump(left, 0, left.size()), 1.2 * steady);
    EXPECT_LE(std::fabs(left.front()), 1);
    EXPECT_LE(std::fabs(left.back()), 1);
    // The silence is silent.
    EXPECT_EQ(largestJump(left, at(0.9), at(1.1)), 0);
}

// The share of a stretch's energy in the right channel: 0 left, 1 right.
double rightShare(const std::vector<std::int16_t>& pcm, double from, double to)
{
    const std::vector<double> left = channelOf(pcm, 0), right = channelOf(pcm, 1);
    const auto first = static_cast<std::size_t>(from * Rate);
    const auto count = static_cast<std::size_t>((to - from) * Rate);
    const double l = energyOf(left, first, count), r = energyOf(right, first, count);
    return r / (l + r);
}

struct Span {
    double from = 0, to = 0;  // seconds
};

// The stretches that sound, in 5 ms steps: a gap of silence parts two.
std::vector<Span> soundingSpans(const std::vector<double>& samples)
{
    constexpr std::size_t Step = Rate / 200;
    std::vector<Span> spans;
    bool on = false;
    for (std::size_t first = 0; first + Step <= samples.size(); first += Step) {
        const bool sounding = energyOf(samples, first, Step) > 0;
        const double t = double(first) / Rate;
        if (sounding && !on)
            spans.push_back({t, t});
        if (sounding)
            spans.back().to = t + double(Step) / Rate;
        on = sounding;
    }
    return spans;
}

// A step of the coefficients moved the vertex from (-5, -4) to (5, 6): its
// old place, a short silence, its new place, each at its pitch and pan.
TEST(Step, TheVertexsOldPlaceThenItsNewOne)
{
    const std::vector<std::int16_t> pcm = render(stepScore(-5, -4, 5, 6), Rate);
    const std::vector<double> both = monoOf(pcm);
    const std::vector<Span> spans = soundingSpans(both);
    ASSERT_EQ(spans.size(), 2u);
    for (const Span& span : spans) {
        EXPECT_GE(span.to - span.from, 0.2);
        EXPECT_LE(span.to - span.from, 0.31);
    }
    EXPECT_GE(spans[1].from - spans[0].to, 0.04);
    EXPECT_LE(spans[1].from - spans[0].to, 0.2);
    const auto middle = [](const Span& span) { return (span.from + span.to) / 2; };
    EXPECT_NEAR(peakAt(both, middle(spans[0])), frequencyOf(-4), 3);
    EXPECT_NEAR(peakAt(both, middle(spans[1])), frequencyOf(6), 3);
    // Below the x-axis the rounder tone, above it the sine.
    const auto third = [&](const Span& span, double y) {
        const auto first = static_cast<std::size_t>(middle(span) * Rate) - Frame / 2;
        return powerAt(both, first, Frame, 3 * frequencyOf(y))
               / powerAt(both, first, Frame, frequencyOf(y));
    };
    EXPECT_GT(third(spans[0], -4), 0.05);
    EXPECT_LT(third(spans[1], 6), 1e-4);
    EXPECT_NEAR(rightShare(pcm, spans[0].from + 0.05, spans[0].to - 0.05), 0.1464,
                0.01);  // sin²(π/8)
    EXPECT_NEAR(rightShare(pcm, spans[1].from + 0.05, spans[1].to - 0.05), 0.8536, 0.01);
}

TEST(Render, AtTheScoresVolume)
{
    Score score = steady(440, 0, Timbre::Above);
    const auto loudness = [&](double volume) {
        score.volume = volume;
        const std::vector<double> left = channelOf(render(score, Rate), 0);
        return std::sqrt(energyOf(left, 0, left.size()) / left.size());
    };
    const double full = loudness(1);
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(loudness(0.5) / full, 0.5, 1e-3);
    EXPECT_NEAR(loudness(0.1) / full, 0.1, 1e-3);
    EXPECT_EQ(loudness(0), 0);
    EXPECT_NEAR(loudness(2) / full, 1, 1e-9);  // never above full
    EXPECT_EQ(loudness(std::nan("")), 0);
}

constexpr double Seconds = 4;
constexpr double FullScale = 32767;

double seconds(std::size_t samples) { return double(samples) / Rate; }
std::size_t samplesOf(double seconds) { return static_cast<std::size_t>(seconds * Rate); }

double largestSample(const std::vector<std::int16_t>& pcm)
{
    double largest = 0;
    for (std::int16_t v : pcm)
        largest = std::max(largest, std::fabs(double(v)));
    return largest;
}

struct CurveSoundCase {
    const char* name;
    CurveCase curve;
};

void PrintTo(const CurveSoundCase& c, std::ostream* os) { *os << c.name; }

// Curves whose places of interest pile up at one x, with every marker and
// band that adds a cue there: before, y = 0.05x² with the minimum shown
// played the crossing, the y-intercept, the vertex and the bell at x = 0
// at once, 8 to 14 samples at full scale.
// clang-format off
const CurveSoundCase crowdedCases[] = {
    {"everything_at_the_origin", {Row::General, {"0.05", "0", "0"}, nullptr, nullptr, true}},
    {"everything_at_the_origin_in_a_domain", {Row::General, {"0.05", "0", "0"}, "0", "10", true}},
    {"a_hill_touching_at_the_origin", {Row::General, {"-0.05", "0", "0"}, nullptr, nullptr, true}},
    {"domain_ends_on_the_roots", {Row::General, {"1", "0", "-1"}, "-1", "1", true}},
    {"steep_at_the_left_edge", {Row::Vertex, {"1", "-10", "0"}, "-10", "-9", true}},
    {"the_x_axis_from_end_to_end", {Row::General, {"0", "0", "0"}, "-10", "10", true}},
};
// clang-format on

class Headroom : public testing::TestWithParam<CurveSoundCase> {};

TEST_P(Headroom, NoSampleReachesFullScale)
{
    CurveForm form;
    const DrawnCurve& curve = form.plotted(GetParam().curve);
    for (double speed : {Seconds, 2.0, 8.0}) {
        const std::vector<std::int16_t> pcm = render(scoreOf(curve, speed), Rate);
        EXPECT_LT(largestSample(pcm), 0.95 * FullScale) << speed << " s";
    }
    for (double x : {-10.0, -1.0, 0.0, 1.0}) {
        const std::vector<std::int16_t> pcm = render(pointScore(curve, x, 0.3), Rate);
        EXPECT_LT(largestSample(pcm), 0.95 * FullScale) << "the trace point at x = " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(Render, Headroom, testing::ValuesIn(crowdedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every cue at one moment over the tone at its loudest, hard left: the
// limiter holds the sum below full scale, and the tone is back at its own
// level once the cues have died away.
TEST(Headroom, EveryCueAtOnceStaysBelowFullScale)
{
    Score score = steady(880, -1, Timbre::Below, 2);
    for (Cue cue : {Cue::AxisCrossing, Cue::AxisTouching, Cue::YIntercept, Cue::Vertex,
                    Cue::DomainEnd, Cue::Maximum, Cue::Minimum, Cue::GridTick, Cue::OriginTick})
        score.cues.push_back({0.5, -1, cue});
    const std::vector<std::int16_t> loud = render(score, Rate);
    EXPECT_LT(largestSample(loud), 0.95 * FullScale);
    const std::vector<std::int16_t> alone = render(steady(880, -1, Timbre::Below, 2), Rate);
    const std::vector<double> left = channelOf(loud, 0), aloneLeft = channelOf(alone, 0);
    const std::size_t first = samplesOf(1.6), count = samplesOf(0.2);
    EXPECT_NEAR(energyOf(left, first, count) / energyOf(aloneLeft, first, count), 1, 0.01);
}

// The root mean square of each 50 ms of the sweep against the tone's own
// on the grid: the student hears where the sweep is all along, over the
// grid, above it and below it.
// clang-format off
const CurveSoundCase everywhereCases[] = {
    {"valley_leaving_the_grid_above", {Row::General, {"1", "0", "0"}}},
    {"hill_leaving_the_grid_below", {Row::General, {"-1", "0", "0"}}},
    {"wholly_above_the_grid", {Row::General, {"1", "0", "20"}}},
    {"wholly_below_the_grid", {Row::General, {"-1", "0", "-20"}}},
    {"the_x_axis", {Row::General, {"0", "0", "0"}}},
    {"off_the_grid_outside_a_domain", {Row::General, {"2", "0", "-3"}, "-1", "1"}},
};
// clang-format on

class NeverSilent : public testing::TestWithParam<CurveSoundCase> {};

TEST_P(NeverSilent, AllAlongTheSweep)
{
    CurveForm form;
    const std::vector<double> both = monoOf(
        render(scoreOf(form.plotted(GetParam().curve), Seconds), Rate));
    const std::vector<double> tone = monoOf(render(steady(440, 0, Timbre::Above, 1), Rate));
    const std::size_t frame = samplesOf(0.05);
    const double toneLevel = std::sqrt(energyOf(tone, samplesOf(0.25), frame) / double(frame));
    for (std::size_t first = 0; first + frame <= samplesOf(Seconds); first += frame) {
        const double level = std::sqrt(energyOf(both, first, frame) / double(frame));
        EXPECT_GE(level, 0.1 * toneLevel) << "at " << seconds(first) << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(Sweep, NeverSilent, testing::ValuesIn(everywhereCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The share of a window's power above `split` Hz.
double highShare(const std::vector<double>& samples, std::size_t first, double split)
{
    const double all = bandPower(samples, first, Frame, 0, Rate / 2.0);
    return bandPower(samples, first, Frame, split, Rate / 2.0) / all;
}

// Off the grid, a soft sound of its own on each side, panned with the sweep:
// above, a hiss with most of its power high (above 2 kHz), below, a hush
// with most of it low (under 1 kHz); no pitch of the tone's band; softer
// than the tone but well heard.
TEST(OffTheGrid, ASoftHissAboveAndAHushBelow)
{
    const auto sideOf = [](OffGrid side, double pan) {
        Score score;
        score.seconds = 1;
        Tone tone{0, 1, 880, 880, pan, pan, 0, Timbre::Above};
        tone.offGrid = side;
        score.tones.push_back(tone);
        return render(score, Rate);
    };
    const std::vector<double> above = monoOf(sideOf(OffGrid::Above, 0));
    const std::vector<double> below = monoOf(sideOf(OffGrid::Below, 0));
    const std::size_t middle = samplesOf(0.4);
    EXPECT_GT(highShare(above, middle, 2000), 0.8);
    EXPECT_LT(highShare(below, middle, 1000), 0.2);
    const double tone = loudestWeightedPower(monoOf(render(steady(440, 0, Timbre::Above), Rate)));
    for (const auto& [name, sound] : {std::pair{"above", above}, std::pair{"below", below}}) {
        const double loudness = loudestWeightedPower(sound);
        EXPECT_LT(loudness, tone / 3) << name;   // softer than the tone by 5 dB or more
        EXPECT_GT(loudness, tone / 30) << name;  // and by no more than 15 dB
        // Noise, not a pitch: no frequency holds a fifth of the window's
        // power, where a sine's holds over half.
        const std::vector<double> power = powerSpectrum(sound, middle, Frame);
        double total = 0, strongest = 0;
        for (double p : power) {
            total += p;
            strongest = std::max(strongest, p);
        }
        EXPECT_LT(strongest, 0.2 * total) << name;
    }
    const std::vector<std::int16_t> left = sideOf(OffGrid::Above, -1);
    EXPECT_LT(rightShare(left, 0.2, 0.8), 1e-6);
    EXPECT_NEAR(rightShare(sideOf(OffGrid::Below, 0.5), 0.2, 0.8), 0.8536, 0.05);
}

// The trace point sounds as the sweep does there: below the x-axis the
// rounder tone, on it and above it the sine, off the grid the soft sound of
// its side.
struct PointCase {
    const char* name;
    double x;
    double y;  // on y = x² - 4
    Timbre timbre;
    OffGrid offGrid;
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class PointTone : public testing::TestWithParam<PointCase> {};

TEST_P(PointTone, SoundsAsTheSweepThere)
{
    CurveForm form;
    const DrawnCurve& curve = form.plotted({Row::General, {"1", "0", "-4"}});
    const PointCase& c = GetParam();
    const std::vector<double> point = monoOf(render(pointScore(curve, c.x, 0.3), Rate));
    const std::size_t first = samplesOf(0.15) - Frame / 4;
    constexpr std::size_t Short = Frame / 2;  // the point plays 0.3 s
    if (c.offGrid != OffGrid::No) {
        EXPECT_EQ(highShare(point, first, 2000) > 0.5, c.offGrid == OffGrid::Above);
        return;
    }
    const double f = frequencyOf(c.y);
    EXPECT_NEAR(strongestFrequency(point, first, Short, 150, 1000), f, 5);
    const double third = powerAt(point, first, Short, 3 * f) / powerAt(point, first, Short, f);
    if (c.timbre == Timbre::Below)
        EXPECT_GT(third, 0.05);
    else
        EXPECT_LT(third, 1e-3);
}

// clang-format off
const PointCase pointCases[] = {
    {"below_the_axis", 1, -3, Timbre::Below, OffGrid::No},
    {"deepest_below", 0.5, -3.75, Timbre::Below, OffGrid::No},
    {"on_the_axis", 2, 0, Timbre::Above, OffGrid::No},
    {"above_the_axis", -3, 5, Timbre::Above, OffGrid::No},
    {"above_the_grid", 5, 21, Timbre::Above, OffGrid::Above},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Trace, PointTone, testing::ValuesIn(pointCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A vertex that moves off the grid is heard going there, as the sweep plays
// it; a place that is no number is silent.
TEST(Step, OffTheGridItsSoftSoundAndNoNumberSilence)
{
    const std::vector<double> both = monoOf(
        render(stepScore(std::nan(""), std::nan(""), 3, 30), Rate));
    const std::vector<Span> spans = soundingSpans(both);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_GT(spans[0].from, 0.3);
    EXPECT_GT(highShare(both, samplesOf(spans[0].from + 0.02), 2000), 0.8);  // the hiss above
    const std::vector<double> below = monoOf(render(stepScore(0, 0, 0, -1e300), Rate));
    EXPECT_LT(highShare(below, samplesOf(0.45), 1000), 0.2);  // the hush below
}

TEST(Render, NothingWithoutARateOrALength)
{
    EXPECT_TRUE(render(steady(440, 0, Timbre::Above), 0).empty());
    EXPECT_TRUE(render(Score{}, Rate).empty());
}

}  // namespace
