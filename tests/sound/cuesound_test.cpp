// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/cuesound.h"

#include "listening.h"
#include "sound/score.h"
#include "sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Window = 1024;  // 23 ms

// A cue rendered alone, in the middle, as the student hears it.
std::vector<double> heard(Cue cue)
{
    Score score;
    score.seconds = 0.01;
    score.cues.push_back({0.02, 0, cue});
    return monoOf(render(score, RenderRate));
}

std::vector<double> toneHeard(double frequency, Timbre timbre)
{
    Score score;
    score.seconds = 0.5;
    score.tones.push_back({0, 0.5, frequency, frequency, 0, 0, 1, timbre});
    return monoOf(render(score, RenderRate));
}

struct NamedCue {
    const char* name;
    Cue cue;
};

const NamedCue placeCues[] = {
    {"crossing", Cue::AxisCrossing},  {"touching", Cue::AxisTouching},
    {"y-intercept", Cue::YIntercept}, {"vertex", Cue::Vertex},
    {"domain end", Cue::DomainEnd},   {"maximum", Cue::Maximum},
    {"minimum", Cue::Minimum},
};

// What sets one cue apart from another for a listener, pitch left aside:
// how many times it strikes, how long it sounds, whether its pitch moves
// and which way, and the shape of its spectrum (the level of the partials
// at 2, 2.76, 3, 4 and 5 times its strongest frequency, in dB below it).
struct Features {
    std::size_t onsets = 0;
    double seconds = 0;
    int motion = 0;  // -1 falls, 0 holds, 1 rises
    std::array<double, 5> shape{};
    double strongest = 0;  // Hz: for the report only
};

constexpr std::array<double, 5> ShapeRatios{2, 2.76, 3, 4, 5};
constexpr double ShapeFloor = -50;  // dB

double decibels(double ratio) { return std::max(ShapeFloor, 10 * std::log10(ratio)); }

Features featuresOf(const std::vector<double>& samples)
{
    Features features;
    features.onsets = onsetsOf(samples).size();
    const Extent extent = soundingExtent(samples);
    features.seconds = double(extent.last - extent.first) / RenderRate;
    const std::size_t early = extent.first + RenderRate / 300;  // past the first rise
    const std::size_t late = extent.first + RenderRate * 6 / 100;
    const double first = strongestFrequency(samples, early, Window, 600, 8000);
    const double later = strongestFrequency(samples, late, Window, 600, 8000);
    features.strongest = first;
    features.motion = later > 1.15 * first ? 1 : later < first / 1.15 ? -1 : 0;
    const double base = powerAt(samples, early, Window, first);
    for (std::size_t i = 0; i < ShapeRatios.size(); ++i)
        features.shape[i] = decibels(powerAt(samples, early, Window, ShapeRatios[i] * first)
                                     / base);
    return features;
}

std::ostream& operator<<(std::ostream& os, const Features& f)
{
    os << f.onsets << " onsets, " << f.seconds << " s, motion " << f.motion << ", strongest "
       << f.strongest << " Hz, shape";
    for (double level : f.shape)
        os << " " << level;
    return os;
}

// Two cues a listener tells apart without their pitch: a different count of
// strikes, lengths a half again apart, a different motion, or a partial 10
// dB apart.
bool toldApart(const Features& l, const Features& r)
{
    if (l.onsets != r.onsets || l.motion != r.motion)
        return true;
    if (std::max(l.seconds, r.seconds) > 1.5 * std::min(l.seconds, r.seconds))
        return true;
    for (std::size_t i = 0; i < l.shape.size(); ++i) {
        if (std::fabs(l.shape[i] - r.shape[i]) >= 10)
            return true;
    }
    return false;
}

TEST(CueSound, EachToldApartByRhythmOrTimbreNotPitchAlone)
{
    std::vector<Features> features;
    for (const NamedCue& c : placeCues)
        features.push_back(featuresOf(heard(c.cue)));
    for (std::size_t i = 0; i < features.size(); ++i) {
        for (std::size_t j = i + 1; j < features.size(); ++j) {
            EXPECT_TRUE(toldApart(features[i], features[j]))
                << placeCues[i].name << ": " << features[i] << "\n"
                << placeCues[j].name << ": " << features[j];
        }
    }
    // A double root is a crossing twice over; the minimum strikes twice, the
    // maximum once.
    EXPECT_EQ(features[0].onsets, 1u) << features[0];
    EXPECT_EQ(features[1].onsets, 2u) << features[1];
    EXPECT_EQ(features[5].onsets, 1u) << features[5];
    EXPECT_EQ(features[6].onsets, 2u) << features[6];
}

// Every cue is above the tone's 220..880 Hz, so that none is taken for a
// place on the curve; the bells' partials included.
TEST(CueSound, AboveTheTonesBand)
{
    for (const NamedCue& c : placeCues) {
        const std::vector<double> samples = heard(c.cue);
        const Extent extent = soundingExtent(samples);
        struct Part {
            std::size_t first;
            double below, all;
        };
        std::vector<Part> parts;
        double loudest = 0;
        for (std::size_t first = extent.first; first + Window < extent.last; first += Window / 2) {
            parts.push_back({first, bandPower(samples, first, Window, 0, 950),
                             bandPower(samples, first, Window, 0, RenderRate / 2.0)});
            loudest = std::max(loudest, parts.back().all);
        }
        // Where it is heard: its faint last ring aside.
        for (const Part& part : parts) {
            if (part.all >= loudest / 20) {
                EXPECT_LT(part.below, 0.01 * part.all)
                    << c.name << " at " << double(part.first) / RenderRate << " s";
            }
        }
    }
}

// The quietest cue is heard at least as well as the tone at its loudest
// (its top, 880 Hz, in either timbre), loudness weighed as the ear weighs it.
TEST(CueSound, EachAtLeastAsAudibleAsTheTone)
{
    double tone = 0;
    for (double f : {220.0, 440.0, 880.0}) {
        for (Timbre timbre : {Timbre::Above, Timbre::Below})
            tone = std::max(tone, loudestWeightedPower(toneHeard(f, timbre)));
    }
    for (const NamedCue& c : placeCues)
        EXPECT_GE(loudestWeightedPower(heard(c.cue)), tone) << c.name;
}

// The grid's ticks are quiet against the tone, the one at x = 0 plainly
// stronger than the others.
TEST(CueSound, TicksQuietTheOriginsStronger)
{
    const double tone = loudestWeightedPower(toneHeard(440, Timbre::Above));
    const double tick = loudestWeightedPower(heard(Cue::GridTick));
    const double origin = loudestWeightedPower(heard(Cue::OriginTick));
    EXPECT_LT(tick, tone / 4);
    EXPECT_GT(tick, tone / 100);
    EXPECT_GT(origin, 2 * tick);
    EXPECT_LT(origin, tone);
}

// Each cue starts and ends without a click: its first and last sounding
// samples are small beside its peak, and it is over within a second.
TEST(CueSound, StartsAndEndsWithoutAClick)
{
    std::vector<NamedCue> all(std::begin(placeCues), std::end(placeCues));
    all.push_back({"tick", Cue::GridTick});
    all.push_back({"origin tick", Cue::OriginTick});
    for (const NamedCue& c : all) {
        const std::vector<double> samples = heard(c.cue);
        const auto nonzero = [](double v) { return v != 0; };
        const auto first = std::find_if(samples.begin(), samples.end(), nonzero);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), nonzero);
        ASSERT_NE(first, samples.end()) << c.name;
        double peak = 0;
        for (double v : samples)
            peak = std::max(peak, std::fabs(v));
        EXPECT_LE(std::fabs(*first), 0.02 * peak) << c.name;
        EXPECT_LE(std::fabs(*last), 0.02 * peak) << c.name;
        EXPECT_LT(double(last.base() - first) / RenderRate, 1.0) << c.name;
    }
}

TEST(CueSound, ABellDiesAway)
{
    for (Cue cue : {Cue::Maximum, Cue::Minimum}) {
        const std::vector<double> samples = heard(cue);
        const std::size_t tenth = RenderRate / 10;
        EXPECT_GT(energyOf(samples, 0, 2 * tenth), 20 * energyOf(samples, 5 * tenth, tenth));
    }
}

// A tick stands out in its own band, over whatever sounds with it: the
// curve's tone, the hiss above the grid or the hush below it. The tick's
// band (a critical band, about a sixth of its frequency either side) holds
// at least twice the power with the tick as without it.
struct TickCase {
    const char* name;
    double frequency;  // of the tone under it; 0: off the grid
    Timbre timbre;
    OffGrid offGrid;
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickOver : public testing::TestWithParam<TickCase> {};

TEST_P(TickOver, StandsOutInItsBand)
{
    const TickCase& c = GetParam();
    for (Cue cue : {Cue::GridTick, Cue::OriginTick}) {
        Score score;
        score.seconds = 0.6;
        Tone under{0, 0.6, c.frequency, c.frequency, 0, 0, c.frequency > 0 ? 1.0 : 0.0, c.timbre};
        under.offGrid = c.offGrid;
        score.tones.push_back(under);
        const std::vector<double> without = monoOf(render(score, RenderRate));
        score.cues.push_back({0.3, 0, cue});
        const std::vector<double> with = monoOf(render(score, RenderRate));
        const std::vector<double> alone = heard(cue);
        const Extent extent = soundingExtent(alone);
        const double f = strongestFrequency(alone, extent.first, Window, 200, 10000);
        // The window centered on the tick's first milliseconds.
        const std::size_t at = static_cast<std::size_t>(0.3 * RenderRate) - Window / 2
                               + Window / 16;
        const double withTick = bandPower(with, at, Window, f / 1.2, f * 1.2);
        const double withoutTick = bandPower(without, at, Window, f / 1.2, f * 1.2);
        EXPECT_GT(withTick, 2 * withoutTick) << int(cue) << " at " << f << " Hz";
    }
}

// clang-format off
const TickCase tickCases[] = {
    {"a_low_tone", 220, Timbre::Above, OffGrid::No},
    {"a_high_tone", 880, Timbre::Above, OffGrid::No},
    {"a_high_tone_below_the_axis", 830, Timbre::Below, OffGrid::No},
    {"the_hiss_above_the_grid", 0, Timbre::Above, OffGrid::Above},
    {"the_hush_below_the_grid", 0, Timbre::Below, OffGrid::Below},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sweep, TickOver, testing::ValuesIn(tickCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
