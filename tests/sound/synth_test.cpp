// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/synth.h"

#include "curveform.h"
#include "sound/score.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int Rate = 44100;
constexpr std::size_t Frame = 4096;

// One channel of interleaved stereo PCM.
std::vector<double> channel(const std::vector<std::int16_t>& pcm, int which)
{
    std::vector<double> samples;
    for (std::size_t i = which; i < pcm.size(); i += 2)
        samples.push_back(pcm[i]);
    return samples;
}

// The power at one frequency over a Hann-windowed frame (Goertzel).
double powerAt(const std::vector<double>& samples, std::size_t first, double frequency)
{
    const double w = 2 * std::numbers::pi * frequency / Rate;
    double s1 = 0, s2 = 0;
    for (std::size_t n = 0; n < Frame; ++n) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * n / (Frame - 1));
        const double s = samples[first + n] * hann + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    return s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2;
}

// The strongest frequency of the frame centered at `seconds`, in 0.5 Hz
// steps over the tone's range.
double peakAt(const std::vector<double>& samples, double seconds)
{
    const auto first = static_cast<std::size_t>(seconds * Rate) - Frame / 2;
    double best = 0, bestPower = -1;
    for (double f = 150; f <= 1000; f += 0.5) {
        const double power = powerAt(samples, first, f);
        if (power > bestPower) {
            bestPower = power;
            best = f;
        }
    }
    return best;
}

double energy(const std::vector<double>& samples, std::size_t first, std::size_t count)
{
    double sum = 0;
    for (std::size_t i = first; i < first + count && i < samples.size(); ++i)
        sum += samples[i] * samples[i];
    return sum;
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

class Peak : public testing::TestWithParam<PeakCase> {};

TEST_P(Peak, OfASteadyToneIsItsFrequency)
{
    const std::vector<std::int16_t> pcm = render(steady(GetParam().frequency, 0, GetParam().timbre),
                                                 Rate);
    EXPECT_NEAR(peakAt(channel(pcm, 0), 0.25), GetParam().frequency, 2);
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
        const std::vector<double> left = channel(render(steady(300, 0, timbre), Rate), 0);
        const auto first = static_cast<std::size_t>(0.1 * Rate);
        return powerAt(left, first, 900) / powerAt(left, first, 300);
    };
    EXPECT_LT(third(Timbre::Above), 1e-4);
    EXPECT_GT(third(Timbre::Below), 0.05);
}

struct SweepCase {
    const char* name;
    CurveCase curve;
    std::vector<double> xs;
};

class SweepSpectrum : public testing::TestWithParam<SweepCase> {};

// A slow sweep, so that the pitch barely moves within a frame.
TEST_P(SweepSpectrum, FollowsTheScoresPitch)
{
    constexpr double Seconds = 40;
    CurveForm form;
    const Score score = scoreOf(form.plotted(GetParam().curve), Seconds);
    const std::vector<double> left = channel(render(score, Rate), 0);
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
        const std::vector<double> left = channel(pcm, 0), right = channel(pcm, 1);
        return std::pair{energy(left, 0, left.size()), energy(right, 0, right.size())};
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
    const std::vector<double> left = channel(pcm, 0), right = channel(pcm, 1);
    const std::size_t tenth = left.size() / 10;
    EXPECT_GT(energy(left, 0, tenth), 10 * energy(right, 0, tenth));
    EXPECT_GT(energy(right, 9 * tenth, tenth), 10 * energy(left, 9 * tenth, tenth));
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
    const std::vector<double> left = channel(render(score, Rate), 0);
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

TEST(Render, CuesAreShortDistinctSoundsWithoutClicks)
{
    const Cue cues[] = {Cue::AxisCrossing, Cue::YIntercept, Cue::Vertex,
                        Cue::DomainEnd,    Cue::Maximum,    Cue::Minimum};
    struct Heard {
        std::size_t length;  // frames from the first sound to the last
        double strongest;    // Hz, over the first 20 ms
    };
    std::vector<Heard> heard;
    for (Cue cue : cues) {
        Score score;
        score.seconds = 0.01;
        score.cues.push_back({0.05, 0, cue});
        const std::vector<double> left = channel(render(score, Rate), 0);
        const auto sounding = [](double v) { return std::fabs(v) > 0; };
        const auto first = std::find_if(left.begin(), left.end(), sounding);
        const auto last = std::find_if(left.rbegin(), left.rend(), sounding).base();
        ASSERT_NE(first, left.end()) << int(cue);
        const std::size_t begin = static_cast<std::size_t>(first - left.begin());
        const std::size_t length = static_cast<std::size_t>(last - first);
        EXPECT_LT(length, static_cast<std::size_t>(Rate));  // under a second
        const double peak = std::fabs(*std::max_element(first, last, [](double l, double r) {
            return std::fabs(l) < std::fabs(r);
        }));
        EXPECT_LE(std::fabs(*first), 0.01 * peak) << int(cue);
        EXPECT_LE(std::fabs(*(last - 1)), 0.01 * peak) << int(cue);
        double best = 0, bestPower = -1;
        for (double f = 200; f <= 3000; f += 10) {
            double re = 0, im = 0;
            for (std::size_t n = 0; n < 882; ++n) {
                re += left[begin + n] * std::cos(2 * std::numbers::pi * f * n / Rate);
                im += left[begin + n] * std::sin(2 * std::numbers::pi * f * n / Rate);
            }
            if (re * re + im * im > bestPower) {
                bestPower = re * re + im * im;
                best = f;
            }
        }
        heard.push_back({length, best});
    }
    for (std::size_t i = 0; i < heard.size(); ++i) {
        for (std::size_t j = i + 1; j < heard.size(); ++j) {
            const bool sameLength = std::abs(double(heard[i].length) - double(heard[j].length))
                                    < 100;
            const bool samePitch = std::fabs(heard[i].strongest - heard[j].strongest) < 50;
            EXPECT_FALSE(sameLength && samePitch) << i << " and " << j;
        }
    }
}

TEST(Render, ABellDiesAway)
{
    Score score;
    score.seconds = 0.01;
    score.cues.push_back({0, 0, Cue::Maximum});
    const std::vector<double> left = channel(render(score, Rate), 0);
    const auto tenth = static_cast<std::size_t>(0.1 * Rate);
    EXPECT_GT(energy(left, 0, tenth), 20 * energy(left, 4 * tenth, tenth));
}

// The share of a stretch's energy in the right channel: 0 left, 1 right.
double rightShare(const std::vector<std::int16_t>& pcm, double from, double to)
{
    const std::vector<double> left = channel(pcm, 0), right = channel(pcm, 1);
    const auto first = static_cast<std::size_t>(from * Rate);
    const auto count = static_cast<std::size_t>((to - from) * Rate);
    const double l = energy(left, first, count), r = energy(right, first, count);
    return r / (l + r);
}

// Both channels added.
std::vector<double> mono(const std::vector<std::int16_t>& pcm)
{
    std::vector<double> sum(pcm.size() / 2);
    for (std::size_t i = 0; i < sum.size(); ++i)
        sum[i] = double(pcm[2 * i]) + pcm[2 * i + 1];
    return sum;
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
        const bool sounding = energy(samples, first, Step) > 0;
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
    const std::vector<double> both = mono(pcm);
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
        return powerAt(both, first, 3 * frequencyOf(y)) / powerAt(both, first, frequencyOf(y));
    };
    EXPECT_GT(third(spans[0], -4), 0.05);
    EXPECT_LT(third(spans[1], 6), 1e-4);
    EXPECT_NEAR(rightShare(pcm, spans[0].from + 0.05, spans[0].to - 0.05), 0.1464, 0.01);  // sin²(π/8)
    EXPECT_NEAR(rightShare(pcm, spans[1].from + 0.05, spans[1].to - 0.05), 0.8536, 0.01);
}

TEST(Render, AtTheScoresVolume)
{
    Score score = steady(440, 0, Timbre::Above);
    const auto loudness = [&](double volume) {
        score.volume = volume;
        const std::vector<double> left = channel(render(score, Rate), 0);
        return std::sqrt(energy(left, 0, left.size()) / left.size());
    };
    const double full = loudness(1);
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(loudness(0.5) / full, 0.5, 1e-3);
    EXPECT_NEAR(loudness(0.1) / full, 0.1, 1e-3);
    EXPECT_EQ(loudness(0), 0);
    EXPECT_NEAR(loudness(2) / full, 1, 1e-9);  // never above full
    EXPECT_EQ(loudness(std::nan("")), 0);
}

TEST(Render, NothingWithoutARateOrALength)
{
    EXPECT_TRUE(render(steady(440, 0, Timbre::Above), 0).empty());
    EXPECT_TRUE(render(Score{}, Rate).empty());
}

}  // namespace
