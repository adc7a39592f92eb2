// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiotrace.h"

#include "braille/brailleline.h"
#include "curveform.h"
#include "plot/background.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

enum class Key { Left, Right, FineLeft, FineRight, Home, End, PageUp, PageDown };

AudioTrace::Reply press(AudioTrace& trace, const PlotRecord& record, Key key)
{
    switch (key) {
    case Key::Left:
        return trace.step(record, -1, false);
    case Key::Right:
        return trace.step(record, 1, false);
    case Key::FineLeft:
        return trace.step(record, -1, true);
    case Key::FineRight:
        return trace.step(record, 1, true);
    case Key::Home:
        return trace.toEnd(record, -1);
    case Key::End:
        return trace.toEnd(record, 1);
    case Key::PageUp:
        return trace.jump(record, -1);
    case Key::PageDown:
        return trace.jump(record, 1);
    }
    return {};
}

struct TraceCase {
    const char* name;
    CurveCase curve;
    std::vector<Key> keys;
    const char* spoken;              // after the last key
    std::optional<TracePoint> ring;  // after the last key
};

void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

class Trace : public testing::TestWithParam<TraceCase> {};

TEST_P(Trace, MovesAndSaysThePoint)
{
    CurveForm form;
    form.plotted(GetParam().curve);
    AudioTrace trace;
    AudioTrace::Reply reply;
    for (Key key : GetParam().keys)
        reply = press(trace, form.plot.record, key);
    EXPECT_EQ(reply.spoken, GetParam().spoken);
    ASSERT_EQ(reply.ring.has_value(), GetParam().ring.has_value());
    if (reply.ring) {
        EXPECT_DOUBLE_EQ(reply.ring->x, GetParam().ring->x);
        EXPECT_DOUBLE_EQ(reply.ring->y, GetParam().ring->y);
    }
}

using enum Key;
const CurveCase Square{Row::General, {"1", "0", "0"}};
const CurveCase SquareOnDomain{Row::General, {"1", "0", "0"}, "-2", "3"};
const CurveCase Valley{Row::General, {"1", "0", "-1"}};
const CurveCase Raised{Row::Vertex, {"1", "1", "4"}};
const CurveCase Line{Row::General, {"0", "2", "1"}};
const CurveCase Fractions{Row::General, {"3", "1", "0"}};
const CurveCase LowEnd{Row::General, {"-1", "0", "-28"}, "-2", "1", true};
const CurveCase Surds{Row::Vertex, {"2", "3", "-4"}};
// The vertex (26, -3) beyond the grid's right edge, and no point of the curve on the grid.
const CurveCase FarVertex{Row::Vertex, {"-1.25", "26", "-3"}};
// The vertex (0, 20) above the grid; the curve enters it at y = 10, x = ±√10.
const CurveCase HighVertex{Row::General, {"-1", "0", "20"}};
// The vertex (12, 0) right of the grid; the curve nearest it on the grid at x = 10.
const CurveCase RightVertex{Row::Vertex, {"1", "12", "0"}};
// The vertex (0, 20) above the grid, and no point of the curve on the grid.
const CurveCase Above{Row::General, {"1", "0", "20"}};
// A domain no x satisfies (2 > -5), its markers on its two ends.
const CurveCase EmptyDomain{Row::General, {"-1", "5", "-5"}, "2", "-5", true};
const CurveCase EmptyDomainItsMinimum{Row::General, {"-1", "5", "-5"}, "2", "-5", true, false};
// Two irrational roots, -8.05 and 1.43.
const CurveCase Decimals{Row::General, {"-0.8", "-5.3", "9.2"}, nullptr, nullptr, true};
const CurveCase ToTheTop{Row::General, {"1", "0", "1"}};  // y = 10 at x = 3, the grid's top edge
const CurveCase WholeGrid{Row::General, {"1", "0", "0"}, "-10", "10"};
const CurveCase MaximumAtAnEnd{Row::General, {"1", "0", "0"}, "-3", "2", true};

// clang-format off
const TraceCase traceCases[] = {
    {"the_first_press_goes_to_the_vertex", Raised, {Right}, "頂点、x = 1, y = 4", TracePoint{1, 4}},
    {"either_arrow_first_goes_to_the_vertex", Raised, {Left}, "頂点、x = 1, y = 4", TracePoint{1, 4}},
    {"a_line_starts_at_x_0", Line, {Left}, "x = 0, y = 1", TracePoint{0, 1}},
    {"steps_of_one", Square, {Right, Right, Right}, "x = 2, y = 4", TracePoint{2, 4}},
    {"steps_of_one_to_the_left", Square, {Right, Left}, "x = -1, y = 1", TracePoint{-1, 1}},
    {"tenths_without_residue", Square, {Right, FineRight, FineRight, FineRight}, "x = 0.3, y = 0.09",
     TracePoint{0.3, 0.09}},
    {"tenths_back_and_forth", Square, {Right, FineLeft, FineLeft, FineLeft, Right, FineRight},
     "x = 0.8, y = 0.64", TracePoint{0.8, 0.64}},
    {"steps_from_a_fractional_vertex_stay_exact", Fractions, {Right, Right},
     "x = 6分の5（約 0.833）, y = 12分の35（約 2.92）", TracePoint{5.0 / 6, 35.0 / 12}},
    {"off_the_grid_it_is_said_and_has_no_ring", Square, {Right, Right, Right, Right, Right},
     "x = 4, y = 16、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"the_trace_stops_at_the_grids_edge", Square, {Right, End, Right},
     "x = 10, y = 100、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"home_without_a_domain", Line, {Home}, "x = -10, y = -19、グラフの範囲（-10 から 10）の外",
     std::nullopt},
    {"end_without_a_domain", Line, {Right, End}, "x = 10, y = 21、グラフの範囲（-10 から 10）の外",
     std::nullopt},
    {"home_to_the_domains_left_end", SquareOnDomain, {Home}, "定義域の左端、x = -2, y = 4",
     TracePoint{-2, 4}},
    {"end_to_the_domains_right_end", SquareOnDomain, {Home, End}, "定義域の右端、x = 3, y = 9",
     TracePoint{3, 9}},
    {"page_down_from_nothing_goes_to_the_first", Valley, {PageDown}, "x 軸との交点 (-1, 0)",
     TracePoint{-1, 0}},
    {"page_down_in_x_order", Valley, {PageDown, PageDown}, "頂点、y 軸との交点 (0, -1)",
     TracePoint{0, -1}},
    {"page_down_to_the_last", Valley, {PageDown, PageDown, PageDown}, "x 軸との交点 (1, 0)",
     TracePoint{1, 0}},
    {"page_down_past_the_last_stays", Valley, {PageDown, PageDown, PageDown, PageDown},
     "これより右に注目する点はありません。", TracePoint{1, 0}},
    {"page_up_from_nothing_goes_to_the_last", Valley, {PageUp}, "x 軸との交点 (1, 0)",
     TracePoint{1, 0}},
    {"page_up_past_the_first_stays", Valley, {PageDown, PageUp}, "これより左に注目する点はありません。",
     TracePoint{-1, 0}},
    {"page_up_from_between", Valley, {Right, FineRight, FineRight, PageUp}, "頂点、y 軸との交点 (0, -1)",
     TracePoint{0, -1}},
    {"page_down_from_a_step", Valley, {Home, Right, Right, Right, PageDown}, "x 軸との交点 (-1, 0)",
     TracePoint{-1, 0}},
    {"a_jump_off_the_grid_says_so", LowEnd, {PageDown},
     "最小値 -32（x = -2、定義域の左端）、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"a_step_from_a_jump", Valley, {PageDown, Right}, "x = 0, y = -1",
     TracePoint{0, -1}},
    // Only the vertex is called the vertex; off the grid the trace starts
    // on the grid nearest it and says where it is.
    {"a_vertex_far_beyond_the_grid", FarVertex, {Right},
     "頂点 (26, -3) はグラフの範囲（-10 から 10）の外にあります。"
     "x = 10, y = -323、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"a_vertex_above_the_grid_starts_where_the_curve_enters_it", HighVertex, {Right},
     "頂点 (0, 20) はグラフの範囲（-10 から 10）の外にあります。x = ルート10（約 3.16）, y = 10",
     TracePoint{std::sqrt(10.0), 10}},
    {"a_vertex_above_the_grid_to_the_left", HighVertex, {Left},
     "頂点 (0, 20) はグラフの範囲（-10 から 10）の外にあります。x = -ルート10（約 -3.16）, y = 10",
     TracePoint{-std::sqrt(10.0), 10}},
    {"a_step_from_the_grids_edge_stays_exact", HighVertex, {Right, Right},
     "x = 約 4.16, y = 約 2.68",
     TracePoint{1 + std::sqrt(10.0), 9 - 2 * std::sqrt(10.0)}},
    {"a_vertex_right_of_the_grid", RightVertex, {Left},
     "頂点 (12, 0) はグラフの範囲（-10 から 10）の外にあります。x = 10, y = 4", TracePoint{10, 4}},
    {"a_vertex_above_a_curve_never_on_the_grid_is_the_start", Above, {Right},
     "頂点、x = 0, y = 20、グラフの範囲（-10 から 10）の外", std::nullopt},
    // The ends of an empty domain are its ends and the markers' places, no extreme.
    {"an_empty_domains_end_with_its_marker", EmptyDomain,
     {Right, Left, FineLeft, PageUp, PageUp, PageUp},
     "定義域の右端、最小値の印 (-5, -55)、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"an_empty_domains_end_with_the_minimums_marker_alone", EmptyDomainItsMinimum,
     {Right, Left, FineLeft, PageUp, PageUp, PageUp},
     "定義域の右端、最小値の印 (-5, -55)、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"an_empty_domains_end_without_a_marker", EmptyDomainItsMinimum,
     {Right, Left, FineLeft, PageUp, PageUp, PageUp, PageDown, PageDown, PageDown},
     "定義域の左端 (2, 1)", TracePoint{2, 1}},
    {"an_empty_domains_other_end", EmptyDomain,
     {Right, Left, FineLeft, PageUp, PageUp, PageUp, PageDown, PageDown, PageDown},
     "定義域の左端、最大値の印 (2, 1)", TracePoint{2, 1}},
    // Steps from a surd are exact, its y told roughly where it is irrational:
    // back on the root, y is 0 again.
    {"a_tenth_there_and_back_from_a_root", Decimals,
     {Right, PageDown, PageDown, PageUp, PageUp, PageUp, FineRight, FineLeft},
     "x = 16分の(-53 - ルート5753)（約 -8.05）, y = 0", TracePoint{(-53 - std::sqrt(5753.0)) / 16, 0}},
    {"a_tenth_from_a_root", Decimals, {PageDown, FineRight},
     "x = 約 -7.95, y = 約 0.75",
     TracePoint{(-53 - std::sqrt(5753.0)) / 16 + 0.1, (-4 + 5 * std::sqrt(5753.0)) / 500}},
    {"a_step_from_a_root", Surds, {PageDown, PageDown, Right},
     "x = 約 2.59, y = 約 -3.66",
     TracePoint{4 - std::sqrt(2.0), 2 - 4 * std::sqrt(2.0)}},
    // The grid's edges are on the grid.
    {"the_grids_top_edge_is_inside", ToTheTop, {Right, Right, Right, Right}, "x = 3, y = 10",
     TracePoint{3, 10}},
    {"a_domain_over_the_whole_grid_keeps_its_left_end", WholeGrid, {PageDown},
     "定義域の左端 (-10, 100)、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"a_domain_over_the_whole_grid_keeps_its_right_end", WholeGrid, {PageUp},
     "定義域の右端 (10, 100)、グラフの範囲（-10 から 10）の外", std::nullopt},
    {"home_to_a_domain_end_on_the_grids_edge", WholeGrid, {Home},
     "定義域の左端、x = -10, y = 100、グラフの範囲（-10 から 10）の外", std::nullopt},
    // A jump to an extreme says its x.
    {"a_jump_to_an_extreme_says_its_x", MaximumAtAnEnd, {PageDown}, "最大値 9（x = -3、定義域の左端）",
     TracePoint{-3, 9}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, Trace, testing::ValuesIn(traceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trace, EachMovePlaysThePointsToneForAMoment)
{
    CurveForm form;
    form.plotted(Square);
    AudioTrace trace;
    trace.step(form.plot.record, 1, false);
    const AudioTrace::Reply reply = trace.step(form.plot.record, 1, false);
    EXPECT_TRUE(reply.stop);
    ASSERT_EQ(reply.score.tones.size(), 1u);
    const Tone& tone = reply.score.tones[0];
    EXPECT_NEAR(reply.score.seconds, 0.3, 0.1);
    EXPECT_NEAR(tone.frequency, 471.58, 0.01);  // y = 1
    EXPECT_DOUBLE_EQ(tone.pan, 0.1);
    EXPECT_DOUBLE_EQ(tone.gain, 1);
    // At the vertex, the vertex's cue with it.
    const AudioTrace::Reply back = trace.jump(form.plot.record, -1);
    ASSERT_EQ(back.score.cues.size(), 3u);  // the vertex and both intercepts
    EXPECT_EQ(back.score.tones[0].frequency, 440);
}

TEST(Trace, EscapeAndANewPlotClearTheRingAndStartAgainAtTheVertex)
{
    CurveForm form;
    form.plotted(Raised);
    AudioTrace trace;
    trace.step(form.plot.record, 1, false);
    trace.step(form.plot.record, 1, false);
    const AudioTrace::Reply escaped = trace.escape();
    EXPECT_TRUE(escaped.stop);
    EXPECT_FALSE(escaped.ring);
    EXPECT_TRUE(escaped.score.tones.empty());
    EXPECT_EQ(trace.step(form.plot.record, 1, false).spoken, "頂点、x = 1, y = 4");
    trace.step(form.plot.record, 1, false);
    form.plotted(Square);
    trace.plotted();
    EXPECT_EQ(trace.step(form.plot.record, -1, false).spoken, "頂点、x = 0, y = 0");
}

TEST(Trace, WithoutACurveSaysSoAndPlaysNothing)
{
    CurveForm form;
    form.plotted(Square);
    drawBackground(form.state, form.plot);
    AudioTrace trace;
    std::vector<AudioTrace::Reply> replies{trace.play(form.plot.record),
                                           trace.playKept(form.plot.record)};
    for (Key key : {Left, Right, Home, End, PageUp, PageDown})
        replies.push_back(press(trace, form.plot.record, key));
    for (const AudioTrace::Reply& reply : replies) {
        EXPECT_EQ(reply.spoken, "グラフはありません。");
        EXPECT_FALSE(reply.ring);
        EXPECT_TRUE(reply.score.tones.empty());
        EXPECT_TRUE(reply.score.cues.empty());
    }
}

TEST(Play, SweepsTheNewestCurveAtTheSpeedSet)
{
    CurveForm form;
    form.plotted(Square);
    AudioTrace trace;
    const AudioTrace::Reply first = trace.play(form.plot.record);
    EXPECT_TRUE(first.stop);
    EXPECT_TRUE(first.spoken.empty());
    EXPECT_DOUBLE_EQ(first.score.seconds, 4);
    struct Speed {
        int digit;
        double seconds;
    };
    for (Speed speed : {Speed{9, 2}, Speed{1, 8}, Speed{0, 8}, Speed{10, 8}, Speed{5, 4}}) {
        trace.setSpeed(speed.digit);
        EXPECT_DOUBLE_EQ(trace.play(form.plot.record).score.seconds, speed.seconds) << speed.digit;
        EXPECT_DOUBLE_EQ(trace.play(form.plot.record).score.seconds, speed.seconds) << speed.digit;
    }
    EXPECT_EQ(trace.setSpeed(9).spoken, "速さ 9（1 回の再生は約 2 秒）");
}

TEST(Play, AnUnheardCurveIsSaidToBeSilent)
{
    CurveForm form;
    form.plotted({Row::General, {"1", "0", "20"}});
    AudioTrace trace;
    const AudioTrace::Reply reply = trace.play(form.plot.record);
    EXPECT_EQ(reply.spoken,
              "グラフはすべてグラフの範囲（-10 から 10）の外にあるため、音はありません。");
    EXPECT_TRUE(reply.score.tones.empty());
}

TEST(Play, KeptCurvesInTurnNewestFirstEachAfterItsFormula)
{
    CurveForm form;
    form.keepCurvesCheck.state = CheckState::Checked;
    form.plotted(Square);
    form.plotted({Row::General, {"-1", "0", "0"}});
    AudioTrace trace;
    const AudioTrace::Reply reply = trace.playKept(form.plot.record);
    const Score& score = reply.score;
    ASSERT_EQ(reply.later.size(), 2u);
    EXPECT_EQ(reply.later[0].spoken, "y = -x2乗");
    EXPECT_EQ(reply.later[1].spoken, "y = x2乗");
    EXPECT_EQ(reply.later[0].seconds, 0);
    // Each sweep is 4 s; the words come first, and the next formula only
    // once the sweep before it has ended. Each formula, ワイ イコール
    // (マイナス) エックス ニジョウ, is 14 to 18 morae: at least 1.2 s at a
    // brisk 12 morae a second.
    const double firstSweep = score.tones.front().start;
    EXPECT_GE(firstSweep, 1.5);
    EXPECT_GE(reply.later[1].seconds, firstSweep + 4);
    const double secondSweep = score.seconds - 4;
    EXPECT_GE(secondSweep, reply.later[1].seconds + 1.2);
    const auto timbreAt = [&](double t) {
        for (const Tone& tone : score.tones) {
            if (tone.start <= t && t < tone.start + tone.duration)
                return tone.timbre;
        }
        ADD_FAILURE() << t;
        return Timbre::Above;
    };
    EXPECT_EQ(timbreAt(firstSweep + 1.5), Timbre::Below);   // -x² at x = -2.5
    EXPECT_EQ(timbreAt(secondSweep + 1.5), Timbre::Above);  // x² at x = -2.5
    constexpr double Rounding = 1e-9;
    for (const Tone& tone : score.tones) {
        const bool inAPause = tone.start < firstSweep - Rounding
                              || (tone.start > firstSweep + 4 + Rounding
                                  && tone.start < secondSweep - Rounding);
        EXPECT_FALSE(inAPause) << tone.start;
    }
}

TEST(Volume, StepsBetweenItsLevelsAndStaysAtEitherEnd)
{
    AudioTrace trace;
    EXPECT_EQ(trace.changeVolume(1).spoken, "音量 5（最大）");
    EXPECT_EQ(trace.changeVolume(-1).spoken, "音量 4");
    for (const char* spoken : {"音量 3", "音量 2", "音量 1（最小）", "音量 1（最小）"})
        EXPECT_EQ(trace.changeVolume(-1).spoken, spoken);
    EXPECT_EQ(trace.changeVolume(1).spoken, "音量 2");
}

TEST(Volume, IsCarriedByEveryScoreThatFollows)
{
    CurveForm form;
    form.keepCurvesCheck.state = CheckState::Checked;
    form.plotted(Square);
    AudioTrace trace;
    EXPECT_DOUBLE_EQ(trace.play(form.plot.record).score.volume, 1);
    trace.changeVolume(-1);
    trace.changeVolume(-1);
    const std::vector<AudioTrace::Reply> replies{trace.play(form.plot.record),
                                                 trace.playKept(form.plot.record),
                                                 trace.step(form.plot.record, 1, false),
                                                 trace.toEnd(form.plot.record, 1),
                                                 trace.jump(form.plot.record, -1)};
    for (const AudioTrace::Reply& reply : replies)
        EXPECT_DOUBLE_EQ(reply.score.volume, 0.6);
}

}  // namespace

namespace {

// The trace point's line as Braille reads it, the dots worked out by hand
// from the rules in docs/braille.md, whose sources the brackets name.
struct PointReadingCase {
    const char* name;
    CurveCase curve;
    std::vector<Key> keys;
    const char* reading;
    const char* cells;
    const char* rules;
};

void PrintTo(const PointReadingCase& c, std::ostream* os) { *os << c.name; }

class PointReading : public testing::TestWithParam<PointReadingCase> {};

TEST_P(PointReading, IsTheSaidPointInBraille)
{
    const PointReadingCase& c = GetParam();
    CurveForm form;
    form.plotted(c.curve);
    AudioTrace trace;
    for (Key key : c.keys)
        press(trace, form.plot.record, key);
    const std::string reading = trace.pointReading(form.plot.record);
    const BrailleLine line = brailleLine(reading);
    EXPECT_EQ(reading, c.reading) << c.rules;
    EXPECT_EQ(line.cells, c.cells) << c.rules;
    EXPECT_TRUE(line.complete);
}

// clang-format off
const PointReadingCase pointReadingCases[] = {
    {"none_before_a_key", Square, {}, "", "", "an empty reading, an empty line"},
    {"whole_numbers", Square, {Right, Right, Right}, "$x=2$、 $y=4$", "⠰⠭⠒⠒⠼⠃⠰⠀⠰⠽⠒⠒⠼⠙",
     "数式指示符 56, = 25 25, 数符 3456: [obara]; [hashidate]; 読点 56 and a blank: [kisoku]"},
    {"a_fractional_vertex", Fractions, {Right},
     "$x=-\\frac{1}{6}$ （ヤク $-0.167$）、 $y=-\\frac{1}{12}$ （ヤク $-0.0833$）",
     "⠰⠭⠒⠒⠔⠷⠼⠁⠌⠼⠋⠾⠀⠶⠌⠩⠀⠰⠔⠼⠚⠂⠁⠋⠛⠶⠰⠀⠰⠽⠒⠒⠔⠷⠼⠁⠌⠼⠁⠃⠾⠀⠶⠌⠩⠀⠰⠔⠼⠚⠂⠚⠓⠉⠉⠶",
     "fraction 12356 … 34 … 23456: [hashidate]; [engine]; 第1カッコ 2356: [brltty]; [hashidate]"},
    {"a_root_as_a_surd", Surds, {PageDown, PageDown},
     "$x=3-\\sqrt{2}$ （ヤク $1.59$）、 $y=0$",
     "⠰⠭⠒⠒⠼⠉⠔⠜⠼⠃⠀⠶⠌⠩⠀⠼⠁⠂⠑⠊⠶⠰⠀⠰⠽⠒⠒⠼⠚",
     "root 345 before a single number: [hashidate]; [engine]; a formula that starts with a 数符 takes no 56"},
    {"a_rounded_step", Surds, {PageDown, PageDown, Right},
     "$x=$ ヤク $2.59$、 $y=$ ヤク $-3.66$",
     "⠰⠭⠒⠒⠀⠌⠩⠀⠼⠃⠂⠑⠊⠰⠀⠰⠽⠒⠒⠀⠌⠩⠀⠰⠔⠼⠉⠂⠋⠋",
     "約 read ヤク before the rounded number, as the print has it: [Q3]"},
    {"outside_the_grid", Square, {Right, Right, Right, Right, Right, Right, Right},
     "$x=6$、 $y=36$、グラフノ ハンイ（$-10$ カラ $10$）ノ ソト",
     "⠰⠭⠒⠒⠼⠋⠰⠀⠰⠽⠒⠒⠼⠉⠋⠰⠀⠐⠩⠑⠭⠎⠀⠥⠴⠃⠶⠰⠔⠼⠁⠚⠀⠡⠑⠀⠼⠁⠚⠶⠎⠀⠺⠞",
     "negative number 35 3456: [hashidate]; [engine]; 分かち書き: [kisoku]"},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, PointReading, testing::ValuesIn(pointReadingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
