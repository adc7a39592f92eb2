// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/audiotrace.h"

#include "curveform.h"
#include "plot/background.h"

#include <gtest/gtest.h>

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

// GoogleTest prints a case by its name, not by its bytes.
void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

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
     "x = 4, y = 16、グラフの範囲の外", std::nullopt},
    {"the_trace_stops_at_the_grids_edge", Square, {Right, End, Right},
     "x = 10, y = 100、グラフの範囲の外", std::nullopt},
    {"home_without_a_domain", Line, {Home}, "x = -10, y = -19、グラフの範囲の外", std::nullopt},
    {"end_without_a_domain", Line, {Right, End}, "x = 10, y = 21、グラフの範囲の外", std::nullopt},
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
    {"a_jump_off_the_grid_says_so", LowEnd, {PageDown}, "最小値 -32（定義域の左端）、グラフの範囲の外",
     std::nullopt},
    {"a_step_from_a_jump", Valley, {PageDown, Right}, "x = 0, y = -1",
     TracePoint{0, -1}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Keys, Trace, testing::ValuesIn(traceCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Trace, StepsFromAnIrrationalRootAreToldRoughly)
{
    CurveForm form;
    form.plotted({Row::Vertex, {"2", "3", "-4"}});
    AudioTrace trace;
    trace.jump(form.plot.record, 1);  // the y-intercept
    EXPECT_EQ(trace.jump(form.plot.record, 1).spoken,
              "x 軸との交点 (3 - ルート2, 0)（約 (1.59, 0)）");
    EXPECT_EQ(trace.step(form.plot.record, 1, false).spoken, "x = 約 2.59, y = 約 -3.66");
}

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
    EXPECT_EQ(reply.spoken, "グラフは格子の範囲を通らないため、音はありません。");
    EXPECT_TRUE(reply.score.tones.empty());
}

TEST(Play, KeptCurvesInTurnNewestFirst)
{
    CurveForm form;
    form.keepCurvesCheck.state = CheckState::Checked;
    form.plotted(Square);
    form.plotted({Row::General, {"-1", "0", "0"}});
    AudioTrace trace;
    const Score score = trace.playKept(form.plot.record).score;
    ASSERT_GT(score.seconds, 8);
    const auto timbreAt = [&](double t) {
        for (const Tone& tone : score.tones) {
            if (tone.start <= t && t < tone.start + tone.duration)
                return tone.timbre;
        }
        ADD_FAILURE() << t;
        return Timbre::Above;
    };
    EXPECT_EQ(timbreAt(1.5), Timbre::Below);                  // -x² at x = -2.5
    EXPECT_EQ(timbreAt(score.seconds - 2.5), Timbre::Above);  // x² at x = -2.5
}

}  // namespace
