// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/score.h"

#include "curveform.h"
#include "sound/cuesound.h"
#include "sound/pointsofinterest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double Seconds = 4;

double timeOf(double x) { return (x + 10) / 20 * Seconds; }
double xOf(double time) { return time / Seconds * 20 - 10; }

// What the score plays at the moment the sweep passes x.
struct Sounding {
    double frequency = 0;
    double pan = 0;
    double gain = 0;
    Timbre timbre = Timbre::Above;
    OffGrid offGrid = OffGrid::No;
};

Sounding soundingAt(const Score& score, double x)
{
    const double t = timeOf(x);
    for (const Tone& tone : score.tones) {
        if (t < tone.start || t >= tone.start + tone.duration)
            continue;
        const double share = (t - tone.start) / tone.duration;
        return {tone.frequency + (tone.endFrequency - tone.frequency) * share,
                tone.pan + (tone.endPan - tone.pan) * share, tone.gain, tone.timbre, tone.offGrid};
    }
    ADD_FAILURE() << "no tone at x = " << x;
    return {};
}

TEST(FrequencyOf, TwoOctavesInEqualStepsOfY)
{
    EXPECT_NEAR(frequencyOf(-10), 220, 1e-9);
    EXPECT_NEAR(frequencyOf(0), 440, 1e-9);
    EXPECT_NEAR(frequencyOf(10), 880, 1e-9);
    for (double y : {-9.5, -3.0, 0.25, 7.0})
        EXPECT_NEAR(frequencyOf(y + 1) / frequencyOf(y), std::exp2(0.1), 1e-12) << y;
}

struct Probe {
    double x;
    double frequency;  // Hz; 0 where the tone is silent
    double gain;
    Timbre timbre;
    OffGrid offGrid = OffGrid::No;  // where the silent tone's curve is
};

struct ContourCase {
    const char* name;
    CurveCase curve;
    std::vector<Probe> probes;
};

void PrintTo(const ContourCase& c, std::ostream* os) { *os << c.name; }

class Contour : public testing::TestWithParam<ContourCase> {};

TEST_P(Contour, PitchGainAndTimbreFollowTheCurve)
{
    CurveForm form;
    const Score score = scoreOf(form.plotted(GetParam().curve), Seconds);
    for (const Probe& probe : GetParam().probes) {
        const Sounding s = soundingAt(score, probe.x);
        EXPECT_DOUBLE_EQ(s.gain, probe.gain) << "x = " << probe.x;
        EXPECT_EQ(s.offGrid, probe.offGrid) << "x = " << probe.x;
        EXPECT_NEAR(s.pan, probe.x / 10, 1e-9) << "x = " << probe.x;
        if (probe.gain > 0) {
            EXPECT_NEAR(s.frequency, probe.frequency, 0.5) << "x = " << probe.x;
            EXPECT_EQ(s.timbre, probe.timbre) << "x = " << probe.x;
        }
    }
}

constexpr Timbre Up = Timbre::Above;
constexpr Timbre Down = Timbre::Below;
constexpr OffGrid Over = OffGrid::Above;
constexpr OffGrid Under = OffGrid::Below;

// clang-format off
const ContourCase contourCases[] = {
    {"valley_x2", {Row::General, {"1", "0", "0"}},
     {{-5, 0, 0, Up, Over}, {-3, 821.07, 1, Up}, {0.05, 440.0, 1, Up}, {3, 821.07, 1, Up},
      {5, 0, 0, Up, Over}}},
    {"hill_minus_x2", {Row::General, {"-1", "0", "0"}},
     {{-3, 235.79, 1, Down}, {-1, 410.53, 1, Down}, {1, 410.53, 1, Down}, {3, 235.79, 1, Down},
      {4, 0, 0, Down, Under}}},
    {"line_rises_from_left_to_right", {Row::General, {"0", "1", "0"}},
     {{-9.5, 227.76, 1, Down}, {-1, 410.53, 1, Down}, {5, 622.25, 1, Up}, {9.5, 850.02, 1, Up}}},
    {"the_x_axis_itself_sounds_above", {Row::General, {"0", "0", "0"}},
     {{-7, 440.0, 1, Up}, {0.5, 440.0, 1, Up}, {8, 440.0, 1, Up}}},
    {"leaves_the_grid_and_comes_back", {Row::General, {"-1", "0", "15"}},
     {{-6, 0, 0, Down, Under}, {-4, 410.53, 1, Down}, {0, 0, 0, Up, Over}, {4, 410.53, 1, Down},
      {6, 0, 0, Down, Under}}},
    {"soft_outside_the_domain", {Row::General, {"0", "1", "0"}, "-2", "3"},
     {{-5, 311.13, 0.3, Down}, {0.5, 455.52, 1, Up}, {5, 622.25, 0.3, Up}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sweep, Contour, testing::ValuesIn(contourCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The x where the tone's gain or timbre changes, from one stretch to the next.
std::vector<double> changesOf(const Score& score, bool timbre)
{
    std::vector<double> xs;
    for (std::size_t i = 1; i < score.tones.size(); ++i) {
        const Tone& before = score.tones[i - 1];
        const Tone& after = score.tones[i];
        if (timbre ? before.timbre != after.timbre : before.gain != after.gain)
            xs.push_back(xOf(after.start));
    }
    return xs;
}

struct ChangeCase {
    const char* name;
    CurveCase curve;
    bool timbre;  // else the gain
    std::vector<double> xs;
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class Changes : public testing::TestWithParam<ChangeCase> {};

TEST_P(Changes, FallWhereTheCurveCrossesAnEdge)
{
    CurveForm form;
    const std::vector<double> xs = changesOf(scoreOf(form.plotted(GetParam().curve), Seconds),
                                             GetParam().timbre);
    ASSERT_EQ(xs.size(), GetParam().xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i], GetParam().xs[i], 1e-9) << i;
}

const double Root5 = std::sqrt(5.0);
const double Root10 = std::sqrt(10.0);

// clang-format off
const ChangeCase changeCases[] = {
    {"x2_sounds_only_on_the_grid", {Row::General, {"1", "0", "0"}}, false, {-Root10, Root10}},
    {"silent_between_leaving_and_coming_back", {Row::General, {"-1", "0", "15"}}, false,
     {-5, -Root5, Root5, 5}},
    {"soft_outside_the_domain", {Row::General, {"0", "1", "0"}, "-2", "3"}, false, {-2, 3}},
    {"an_empty_domain_is_soft_everywhere", {Row::General, {"0", "1", "0"}, "3", "-2"}, false, {}},
    {"below_the_axis_between_the_roots", {Row::General, {"1", "0", "-4"}}, true, {-2, 2}},
    {"touching_the_axis_stays_above", {Row::General, {"1", "0", "0"}}, true, {}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sweep, Changes, testing::ValuesIn(changeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Sweep, OneUnbrokenGlideFromLeftToRight)
{
    CurveForm form;
    const Score score = scoreOf(form.plotted({Row::Vertex, {"2", "1", "-3"}}), Seconds);
    ASSERT_FALSE(score.tones.empty());
    EXPECT_DOUBLE_EQ(score.seconds, Seconds);
    EXPECT_DOUBLE_EQ(score.tones.front().start, 0);
    EXPECT_DOUBLE_EQ(score.tones.front().pan, -1);
    EXPECT_NEAR(score.tones.back().start + score.tones.back().duration, Seconds, 1e-12);
    EXPECT_DOUBLE_EQ(score.tones.back().endPan, 1);
    // Short stretches, so that each glide follows the curve.
    EXPECT_GE(score.tones.size(), 100u);
    for (std::size_t i = 1; i < score.tones.size(); ++i) {
        const Tone& before = score.tones[i - 1];
        const Tone& after = score.tones[i];
        EXPECT_NEAR(before.start + before.duration, after.start, 1e-12) << i;
        EXPECT_NEAR(before.endFrequency, after.frequency, 1e-9) << i;
        EXPECT_NEAR(before.endPan, after.pan, 1e-12) << i;
    }
    EXPECT_TRUE(scoreOf(form.plot.record.curve(0), 0).tones.empty());
}

struct Mark {
    double x;
    Cue cue;
};

struct CueCase {
    const char* name;
    CurveCase curve;
    std::vector<Mark> marks;
};

void PrintTo(const CueCase& c, std::ostream* os) { *os << c.name; }

bool isTick(const CueMark& mark)
{
    return mark.cue == Cue::GridTick || mark.cue == Cue::OriginTick;
}

std::vector<CueMark> placeCues(const Score& score)
{
    std::vector<CueMark> cues = score.cues;
    std::erase_if(cues, isTick);
    return cues;
}

// A cue sounds when the sweep reaches its place, or, where the one before
// it still sounds, one short spacing after that one's last onset: never two
// at once.
constexpr double LeastSpacing = 0.1;
constexpr double MostSpacing = 0.15;

class Cues : public testing::TestWithParam<CueCase> {};

TEST_P(Cues, MarkThePlacesOfInterestOnTheGridOneAfterAnother)
{
    CurveForm form;
    const Score score = scoreOf(form.plotted(GetParam().curve), Seconds);
    const std::vector<CueMark> cues = placeCues(score);
    const std::vector<Mark>& marks = GetParam().marks;
    ASSERT_EQ(cues.size(), marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i) {
        EXPECT_EQ(cues[i].cue, marks[i].cue) << i;
        EXPECT_NEAR(cues[i].pan, marks[i].x / 10, 1e-9) << i;
        const double late = cues[i].time - timeOf(marks[i].x);
        EXPECT_GE(late, -1e-12) << i;
        if (i == 0) {
            EXPECT_NEAR(late, 0, 1e-12);
        } else {
            const double after = cues[i].time - cues[i - 1].time
                                 - cueRhythmSeconds(cues[i - 1].cue);
            EXPECT_GE(after, LeastSpacing) << i;
            if (late > 1e-12) {
                EXPECT_LE(after, MostSpacing) << i;
            }
        }
    }
}

constexpr Cue Crossing = Cue::AxisCrossing;
constexpr Cue Touching = Cue::AxisTouching;
constexpr Cue YAxis = Cue::YIntercept;
constexpr Cue Vertex = Cue::Vertex;
constexpr Cue End = Cue::DomainEnd;
constexpr Cue Max = Cue::Maximum;
constexpr Cue Min = Cue::Minimum;

// clang-format off
const CueCase cueCases[] = {
    {"intercepts_and_vertex", {Row::General, {"1", "0", "-1"}},
     {{-1, Crossing}, {0, Vertex}, {0, YAxis}, {1, Crossing}}},
    {"a_bell_for_the_minimum_with_its_marker", {Row::General, {"1", "0", "-1"}, nullptr, nullptr, true},
     {{-1, Crossing}, {0, Min}, {0, Vertex}, {0, YAxis}, {1, Crossing}}},
    {"domain_ends_and_both_bells", {Row::General, {"1", "0", "-1"}, "-2", "3", true},
     {{-2, End}, {-1, Crossing}, {0, Min}, {0, Vertex}, {0, YAxis}, {1, Crossing},
      {3, Max}, {3, End}}},
    {"domain_ends_without_markers", {Row::General, {"1", "0", "-1"}, "-2", "3"},
     {{-2, End}, {-1, Crossing}, {0, Vertex}, {0, YAxis}, {1, Crossing}, {3, End}}},
    {"a_domain_end_above_the_grid_is_still_marked", {Row::General, {"1", "0", "0"}, "-5", "1"},
     {{-5, End}, {0, Vertex}, {0, Touching}, {0, YAxis}, {1, End}}},
    {"a_double_root_touches_the_axis", {Row::Vertex, {"-0.5", "4", "0"}},
     {{0, YAxis}, {4, Vertex}, {4, Touching}}},
    {"everything_at_the_origin", {Row::General, {"0.05", "0", "0"}, nullptr, nullptr, true},
     {{0, Min}, {0, Vertex}, {0, Touching}, {0, YAxis}}},
    {"a_line", {Row::General, {"0", "2", "4"}}, {{-2, Crossing}, {0, YAxis}}},
    {"the_x_axis_itself", {Row::General, {"0", "0", "0"}}, {{0, YAxis}}},
    {"nothing_off_the_grid", {Row::General, {"1", "0", "20"}}, {}},
    {"the_vertex_above_the_grid_unmarked", {Row::General, {"-1", "0", "15"}},
     {{-std::sqrt(15.0), Crossing}, {std::sqrt(15.0), Crossing}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Sweep, Cues, testing::ValuesIn(cueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The name the trace speaks for each cue of a place.
const char* spokenName(Cue cue)
{
    switch (cue) {
    case Cue::AxisCrossing:
        return "x 軸との交点";
    case Cue::AxisTouching:
        return "x 軸との接点";
    case Cue::YIntercept:
        return "y 軸との交点";
    case Cue::Vertex:
        return "頂点";
    case Cue::DomainEnd:
        return "定義域の";
    case Cue::Maximum:
        return "最大値";
    case Cue::Minimum:
        return "最小値";
    case Cue::GridTick:
    case Cue::OriginTick:
        break;
    }
    return "";
}

// The trace at a place and its cues tell the same things in the same order:
// each cue's name is spoken, after the name of the cue before it.
TEST(Cues, SoundInTheOrderTheTraceSpeaksTheirNames)
{
    const CurveCase curves[] = {
        {Row::General, {"0.05", "0", "0"}, nullptr, nullptr, true},
        {Row::General, {"1", "0", "-1"}, "-2", "3", true},
        {Row::General, {"-1", "2", "0"}, "0", "1", true},
        {Row::Vertex, {"1", "-3", "0"}, "-3", "2", true},
    };
    for (const CurveCase& c : curves) {
        CurveForm form;
        const DrawnCurve& curve = form.plotted(c);
        const std::vector<PointOfInterest> points = pointsOfInterest(curve);
        for (const PointOfInterest& point : points) {
            const std::vector<CueMark> cues = placeCues(pointScore(curve, point.x, 0.3));
            ASSERT_FALSE(cues.empty()) << point.spoken;
            std::size_t last = 0;
            for (const CueMark& mark : cues) {
                const std::size_t at = point.spoken.find(spokenName(mark.cue));
                ASSERT_NE(at, std::string::npos) << point.spoken << ": " << spokenName(mark.cue);
                EXPECT_GE(at, last) << point.spoken << ": " << spokenName(mark.cue);
                last = at;
            }
        }
    }
}

// A tick at each integer x of the sweep, the one at x = 0 of its own, on
// every curve, also one off the grid; none in the trace point's tone.
TEST(Ticks, AtEachIntegerXOfTheSweep)
{
    CurveForm form;
    for (const CurveCase& c : {CurveCase{Row::General, {"1", "0", "0"}},
                               CurveCase{Row::General, {"1", "0", "20"}}}) {
        const Score score = scoreOf(form.plotted(c), Seconds);
        std::vector<CueMark> ticks = score.cues;
        std::erase_if(ticks, [](const CueMark& mark) { return !isTick(mark); });
        ASSERT_EQ(ticks.size(), 21u);
        for (int x = -10; x <= 10; ++x) {
            const CueMark& tick = ticks[static_cast<std::size_t>(x + 10)];
            EXPECT_NEAR(xOf(tick.time), x, 1e-9);
            EXPECT_NEAR(tick.pan, x / 10.0, 1e-12);
            EXPECT_EQ(tick.cue, x == 0 ? Cue::OriginTick : Cue::GridTick) << x;
        }
        EXPECT_TRUE(std::is_sorted(score.cues.begin(), score.cues.end(),
                                   [](const CueMark& l, const CueMark& r) {
                                       return l.time < r.time;
                                   }));
    }
    const Score point = pointScore(form.plotted({Row::General, {"1", "0", "0"}}), 1, 0.3);
    EXPECT_TRUE(std::none_of(point.cues.begin(), point.cues.end(), isTick));
}

}  // namespace
