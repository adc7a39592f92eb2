// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handlers.h"

#include "opqueries.h"
#include "testform.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

using handlers::Press;
using Texts = std::array<std::string, 6>;

constexpr std::int16_t Enter = 13;

Texts valueTexts(const TestForm& t)
{
    Texts texts;
    for (int i = 0; i < 6; ++i)
        texts[i] = t.Value[i].text;
    return texts;
}

// A form after the load event, with the surface's record emptied.
struct LoadedForm : TestForm {
    LoadedForm()
    {
        handlers::formLoad(form);
        Graph.clear();
    }
};

// The curve's segments: the frame is drawn at width 1, the curve at 2.
std::size_t segmentsOf(const Ops& ops) { return linesOfWidth(ops, 2).size(); }

TEST(Handlers, StartUpDrawsTheBackgroundTwiceAndTheParabolaOnce)
{
    TestForm t;
    handlers::formLoad(t.form);

    EXPECT_EQ(1, t.form.coefA);
    EXPECT_EQ(0, t.form.coefB);
    EXPECT_EQ(0, t.form.coefC);
    EXPECT_EQ(0, t.form.coefP);
    EXPECT_EQ(0, t.form.coefQ);
    EXPECT_EQ(False16, t.form.generalMode);
    EXPECT_EQ(0, t.form.maxMarkCount);
    EXPECT_EQ(0, t.form.minMarkCount);
    EXPECT_EQ((Texts{" 1", " 0", " 0", " 1", " 0", " 0"}), valueTexts(t));
    for (const FakeTextBox& box : t.Value)
        EXPECT_EQ(0, box.writes);

    const Ops& ops = t.Graph.ops;
    ASSERT_EQ(2u, countOf(ops, OpKind::Cls));
    // The two backgrounds are the same frame: 41 operations each.
    ASSERT_EQ(OpKind::Cls, ops[41].kind);
    EXPECT_TRUE(samePicture(Ops(ops.begin() + 1, ops.begin() + 41),
                            Ops(ops.begin() + 42, ops.begin() + 82)));
    EXPECT_EQ(0u, segmentsOf(Ops(ops.begin(), ops.begin() + 41)));
    EXPECT_EQ(126u, segmentsOf(afterLastCls(ops)));  // y = x^2
    EXPECT_EQ(0u, countOf(ops, OpKind::Circle));
    EXPECT_EQ(1u, countOf(ops, OpKind::Refresh));
    EXPECT_EQ(-343, t.form.gridUnit);
}

// Each handler ends in its reaction: whether it reads the source row again
// (updateCoefficients), how it draws, and whether it empties both trails.
TEST(Handlers, EachEventEndsInItsReaction)
{
    struct ReactionCase {
        const char* name;
        std::function<void(TestForm&)> event;
        bool updates;
        bool plots;  // a curve is drawn, else the background alone
        bool resetsTrails;
    };
    // clang-format off
    const ReactionCase cases[] = {
        {"Enter in a vertex box", [](TestForm& t) { handlers::valueKeyDown(t.form, 5, Enter); },
         true, true, false},
        {"coefficient spin press",
         [](TestForm& t) {
             t.intervalText.text = "0";
             handlers::spin1Press(t.form, 3, Press::Up);
         },
         true, true, false},
        {"Enter in a domain box", [](TestForm& t) { handlers::rangeTextKeyDown(t.form, 1, Enter); },
         false, true, false},
        {"domain end spin press", [](TestForm& t) { handlers::spin2Press(t.form, 0, Press::Up); },
         false, true, false},
        {"domain shift spin press",
         [](TestForm& t) { handlers::rangeMoveSpinPress(t.form, Press::Down); }, false, true,
         false},
        {"clear button", [](TestForm& t) { handlers::clearButtonClick(t.form); }, false, false,
         true},
        {"show box", [](TestForm& t) { handlers::maxMinCheckClick(t.form, 0); }, true, true, true},
        {"keep box", [](TestForm& t) { handlers::remainMaxMinCheckClick(t.form, 1); }, true, true,
         true},
        {"keep-previous box", [](TestForm& t) { handlers::remainOldCheckClick(t.form); }, true,
         true, false},
        {"domain box", [](TestForm& t) { handlers::rangeEnableCheckClick(t.form); }, true, true,
         false},
    };
    // clang-format on
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm t;
        t.rangeEnableCheck.value = 1;  // so that the domain events plot
        t.form.maxMarks[1] = {0, 1, 1};
        t.form.minMarks[1] = {0, 2, 2};
        t.form.maxMarkCount = 1;
        t.form.minMarkCount = 1;
        t.Value[0].text = "2";  // typed into the general row without Enter

        c.event(t);

        // The vertex row is still the source: an update rewrites the general row.
        EXPECT_EQ(False16, t.form.generalMode);
        EXPECT_EQ(c.updates ? " 1" : "2", t.Value[0].text);
        EXPECT_EQ(1, t.form.coefA);
        const Ops& ops = t.Graph.ops;
        EXPECT_EQ(1u, countOf(ops, OpKind::Cls));
        EXPECT_EQ(c.plots ? 126u : 0u, segmentsOf(ops));
        EXPECT_EQ(c.plots ? 1u : 0u, countOf(ops, OpKind::Refresh));
        // The kept points are drawn only when the trails were kept.
        EXPECT_EQ(c.resetsTrails ? 0u : 2u, countOf(ops, OpKind::Circle));
        EXPECT_EQ(c.resetsTrails ? 0 : 1, t.form.maxMarkCount);
        EXPECT_EQ(c.resetsTrails ? 0 : 1, t.form.minMarkCount);
    }
}

TEST(Handlers, EnterTakesUpTheWholeRowOfItsBox)
{
    LoadedForm t;
    t.Value[0].text = "2";  // typed without Enter
    t.Value[3].text = "7";  // typed into the other row, to be overwritten
    handlers::valueKeyDown(t.form, 1, Enter);

    EXPECT_NE(False16, t.form.generalMode);
    EXPECT_EQ(2, t.form.coefA);
    EXPECT_EQ((Texts{"2", " 0", " 0", " 2", " 0", " 0"}), valueTexts(t));

    handlers::valueKeyDown(t.form, 4, Enter);  // back to the vertex row
    EXPECT_EQ(False16, t.form.generalMode);
    EXPECT_EQ((Texts{" 2", " 0", " 0", " 2", " 0", " 0"}), valueTexts(t));
}

TEST(Handlers, KeysOtherThanEnterDoNothing)
{
    for (std::int16_t key : {0, 9, 10, 27, 32, 37, 269, -13}) {
        SCOPED_TRACE("key code " + std::to_string(key));
        LoadedForm t;
        t.rangeEnableCheck.value = 1;
        t.Value[0].text = "2";
        for (int i = 0; i < 6; ++i)
            handlers::valueKeyDown(t.form, i, key);
        for (int i = 0; i < 2; ++i)
            handlers::rangeTextKeyDown(t.form, i, key);
        EXPECT_TRUE(t.Graph.ops.empty());
        EXPECT_EQ(False16, t.form.generalMode);
        EXPECT_EQ((Texts{"2", " 0", " 0", " 1", " 0", " 0"}), valueTexts(t));
    }
}

TEST(Handlers, CoefficientSpinStartsFromTheBoxText)
{
    struct SpinCase {
        const char* name;
        Texts before;
        const char* step;
        int index;
        Press press;
        Texts after;
        bool general;
        double a, b, c;
    };
    // clang-format off
    const SpinCase cases[] = {
        {"start step up on a", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.1", 0, Press::Up,
         {" 1.1", " 0", " 0", " 1.1", " 0", " 0"}, true, 1.1, 0, 0},
        {"down on q", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.1", 5, Press::Down,
         {" 1", " 0", "-0.1", " 1", " 0", "-0.1"}, false, 1, 0, -0.1},
        {"from a cross, which also reads as 0 beside it",
         {"0", "2", "3", " 0", "\u00D7", "\u00D7"}, "0.1", 4, Press::Up,
         {" 0", " 0", " 0", " 0", " 0.1", "\u00D7"}, false, 0, 0, 0},
        {"from letters", {"abc", " 1", " 0", "", "", ""}, "0.5", 0, Press::Up,
         {" 0.5", " 1", " 0", " 0.5", "-1", "-0.5"}, true, 0.5, 1, 0},
        // The infinity the program writes reads back as one: box and state agree.
        {"from an infinity written into the box, which stays an infinity",
         {" \u221E", " 1", " 0", "", "", ""}, "0.5", 0, Press::Up,
         {" \u221E", " 1", " 0", " \u221E", " 0", " NaN"}, true, Inf, 1, 0},
        {"past the largest double", {"1e308", " 0", " 0", "", "", ""}, "1e308", 0, Press::Up,
         {" \u221E", " 0", " 0", " \u221E", " 0", " NaN"}, true, Inf, 0, 0},
        // Decimal sums that cancel show the decimal, not the double's residue.
        {"a step back to a tenth", {"1.2", " 0", " 0", "", "", ""}, "1.1", 0, Press::Down,
         {" 0.1", " 0", " 0", " 0.1", " 0", " 0"}, true, 0.1, 0, 0},
        {"b 1.06 less 1", {" 1", "1.06", " 0", "", "", ""}, "1", 1, Press::Down,
         {" 1", " 0.06", " 0", " 1", "-0.03", "-0.0009"}, true, 1, 0.06, 0},
        {"c of 0.1(x - 3)² - 0.9", {" 1", " 0", " 0", "0.1", "3", "-1"}, "0.1", 5, Press::Up,
         {" 0.1", "-0.6", " 0", "0.1", "3", "-0.9"}, false, 0.1, ((-3.0) * 2) * 0.1,
         ((0.1 * 3) * 3) + -0.9},
        {"small values in plain decimal", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.0000615", 4,
         Press::Up, {" 1", "-0.000123", " 0.00000000378225", " 1", " 0.0000615", " 0"}, false, 1,
         -0.000123, 0.0000615 * 0.0000615},
        {"from a not-a-number written into the box", {" 1", " 0", " 0", " 1", " NaN", " 0"},
         "0.5", 4, Press::Down, {" 1", " 1", " 0.25", " 1", "-0.5", " 0"}, false, 1, 1, 0.25},
        {"empty step only rewrites the box", {" 1", " 0", "3.50", "", "", ""}, "", 2, Press::Up,
         {" 1", " 0", " 3.5", " 1", " 0", " 3.5"}, true, 1, 0, 3.5},
        {"step of letters is 0", {" 1", " 0", " 0", " 1", " 0", " 0"}, "x", 3, Press::Down,
         {" 1", " 0", " 0", " 1", " 0", " 0"}, false, 1, 0, 0},
        {"negative step reverses the press", {" 1", " 0", " 0", " 1", " 0", " 0"}, "-0.5", 1,
         Press::Up, {" 1", "-0.5", " 0", " 1", " 0.25", "-0.0625"}, true, 1, -0.5, 0},
    };
    // clang-format on
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm t;
        for (int i = 0; i < 6; ++i)
            t.Value[i].text = c.before[i];
        t.intervalText.text = c.step;
        handlers::spin1Press(t.form, c.index, c.press);

        EXPECT_EQ(c.after, valueTexts(t));
        EXPECT_EQ(c.general ? True16 : False16, t.form.generalMode);
        EXPECT_EQ(c.a, t.form.coefA);
        EXPECT_EQ(c.b, t.form.coefB);
        EXPECT_EQ(c.c, t.form.coefC);
        EXPECT_EQ(1u, countOf(t.Graph.ops, OpKind::Cls));
        EXPECT_EQ(c.step, t.intervalText.text);
    }
}

TEST(Handlers, DomainSpinsRewriteTheEndsAndPlotOnlyWhileTheDomainIsInForce)
{
    struct DomainCase {
        const char* name;
        std::function<void(TestForm&)> press;
        const char* x0;
        const char* x1;
        const char* start0 = "-5";
        const char* start1 = " 5";
        const char* step = "0.2";
    };
    // clang-format off
    const DomainCase cases[] = {
        {"shift down", [](TestForm& t) { handlers::rangeMoveSpinPress(t.form, Press::Down); },
         "-5.2", " 4.8"},
        {"shift up", [](TestForm& t) { handlers::rangeMoveSpinPress(t.form, Press::Up); }, "-4.8",
         " 5.2"},
        {"left end up", [](TestForm& t) { handlers::spin2Press(t.form, 0, Press::Up); }, "-4.8",
         " 5"},
        {"right end down", [](TestForm& t) { handlers::spin2Press(t.form, 1, Press::Down); }, "-5",
         " 4.8"},
        {"Enter in a domain box", [](TestForm& t) { handlers::rangeTextKeyDown(t.form, 0, Enter); },
         "-5", " 5"},
        // Sums that cancel show the decimal, not the residue of the double sum.
        {"left end -5.1 up by 5", [](TestForm& t) { handlers::spin2Press(t.form, 0, Press::Up); },
         "-0.1", " 5", "-5.1", " 5", "5"},
        {"shift back to 0.1 and -0.1",
         [](TestForm& t) { handlers::rangeMoveSpinPress(t.form, Press::Down); }, "-0.1", " 0.1",
         "2.2", "2.4", "2.3"},
    };
    // clang-format on
    for (bool inForce : {false, true}) {
        for (const DomainCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inForce ? ", domain in force" : ""));
            LoadedForm t;
            t.rangeEnableCheck.value = inForce ? 1 : 0;
            t.Value[0].text = "2";
            t.rangeText[0].text = c.start0;
            t.rangeText[1].text = c.start1;
            t.intervalText2.text = c.step;
            c.press(t);

            EXPECT_EQ(c.x0, t.rangeText[0].text);
            EXPECT_EQ(c.x1, t.rangeText[1].text);
            EXPECT_EQ(inForce ? 1u : 0u, countOf(t.Graph.ops, OpKind::Cls));
            EXPECT_EQ(inForce ? 126u : 0u, segmentsOf(t.Graph.ops));
            // Spin presses repaint both ends, whichever moved.
            const bool spin = std::string(c.name) != "Enter in a domain box";
            EXPECT_EQ(spin ? 1 : 0, t.rangeText[0].refreshes);
            EXPECT_EQ(spin ? 1 : 0, t.rangeText[1].refreshes);
            // The domain events plot with the stored coefficients.
            EXPECT_EQ("2", t.Value[0].text);
            EXPECT_EQ(1, t.form.coefA);
        }
    }
}

TEST(Handlers, AMovedDomainShowsWhenItIsPutInForce)
{
    LoadedForm t;
    t.dispRangeCheck.value = 1;  // no handler: read at the next drawing
    handlers::rangeMoveSpinPress(t.form, Press::Down);
    EXPECT_TRUE(t.Graph.ops.empty());

    t.rangeEnableCheck.value = 1;
    handlers::rangeEnableCheckClick(t.form);
    const Ops boxes = ofKind(t.Graph.ops, OpKind::Box);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(static_cast<float>(-(-5.2) * -343), boxes[0].x1);
    EXPECT_EQ(static_cast<float>(-4.8 * -343), boxes[0].x2);
}

TEST(Handlers, TheLeftEndMovesPastTheRightEndUnchecked)
{
    LoadedForm t;
    t.rangeEnableCheck.value = 1;
    for (int press = 0; press < 60; ++press)
        handlers::spin2Press(t.form, 0, Press::Up);
    EXPECT_EQ(" 7", t.rangeText[0].text);
    EXPECT_EQ(" 5", t.rangeText[1].text);
    // No sample lies in [7, 5]: the last curve is pale throughout.
    const Ops curve = linesOfWidth(afterLastCls(t.Graph.ops), 2);
    ASSERT_EQ(126u, curve.size());
    for (const Op& segment : curve)
        EXPECT_EQ((Rgb{180, 180, 200}), segment.settings.foreColor);
}

TEST(Handlers, EnterInAnUnchangedDomainBoxAppendsTheSameExtremeAgain)
{
    LoadedForm t;
    t.maxMinCheck[1].value = 1;
    handlers::maxMinCheckClick(t.form, 1);
    t.rangeEnableCheck.value = 1;
    handlers::rangeEnableCheckClick(t.form);
    handlers::rangeTextKeyDown(t.form, 0, Enter);
    handlers::rangeTextKeyDown(t.form, 1, Enter);

    // The first plot had no domain; the other three found the same vertex.
    ASSERT_EQ(4, t.form.minMarkCount);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(0, t.form.minMarks[i][1]);
        EXPECT_EQ(0, t.form.minMarks[i][2]);
    }
    EXPECT_EQ(0, t.form.maxMarkCount);
}

TEST(Handlers, InitialiseSetsTheFixedTextsAndKeepsEverythingElse)
{
    LoadedForm t;
    t.intervalText.text = "0.5";
    handlers::spin1Press(t.form, 4, Press::Up);  // p = 0.5
    t.maxMinCheck[1].value = 1;
    handlers::maxMinCheckClick(t.form, 1);
    t.rangeText[0].text = "-3";
    t.intervalText2.text = "1";
    ASSERT_EQ(1, t.form.minMarkCount);

    handlers::valueInitButtonClick(t.form);

    EXPECT_EQ((Texts{"1", "0", "0", " 1", " 0", " 0"}), valueTexts(t));
    EXPECT_NE(False16, t.form.generalMode);
    EXPECT_EQ(1, t.form.coefA);
    EXPECT_EQ(0, t.form.coefB);
    EXPECT_EQ(0, t.form.coefC);
    EXPECT_EQ(0, t.form.coefP);
    EXPECT_EQ(0, t.form.coefQ);
    // The trail is not emptied: the vertex of y = x^2 is appended to it.
    ASSERT_EQ(2, t.form.minMarkCount);
    EXPECT_EQ(0.5, t.form.minMarks[1][1]);
    EXPECT_EQ(0, t.form.minMarks[2][1]);
    EXPECT_EQ("-3", t.rangeText[0].text);
    EXPECT_EQ(" 5", t.rangeText[1].text);
    EXPECT_EQ("0.5", t.intervalText.text);
    EXPECT_EQ("1", t.intervalText2.text);
    EXPECT_EQ(1, t.maxMinCheck[1].value);
    EXPECT_EQ(0, t.remainMaxMinCheck[1].value);
    EXPECT_EQ(2, t.remainMaxMinCheck[0].value);
}

TEST(Handlers, ClearLeavesTheBackgroundAloneAlsoInKeepPreviousMode)
{
    LoadedForm t;
    t.maxMinCheck[1].value = 1;
    handlers::maxMinCheckClick(t.form, 1);
    handlers::valueKeyDown(t.form, 0, Enter);
    ASSERT_EQ(2, t.form.minMarkCount);
    t.remainOldCheck.value = 1;
    handlers::remainOldCheckClick(t.form);  // a third curve over the others
    t.Graph.clear();

    handlers::clearButtonClick(t.form);
    EXPECT_EQ(0, t.form.maxMarkCount);
    EXPECT_EQ(0, t.form.minMarkCount);
    ASSERT_EQ(41u, t.Graph.ops.size());  // the frame, no kept point, no curve
    EXPECT_EQ(OpKind::Cls, t.Graph.ops[0].kind);
    EXPECT_EQ(0u, countOf(t.Graph.ops, OpKind::Refresh));

    // The next plot draws one curve on the clean background.
    handlers::remainOldCheckClick(t.form);
    const Ops picture = afterLastCls(t.Graph.ops);
    EXPECT_EQ(126u, segmentsOf(picture));
    EXPECT_EQ(1u, countOf(picture, OpKind::Circle));
}

TEST(Handlers, ShowBoxesSetTheirKeepBoxAndEmptyBothTrails)
{
    for (int i : {0, 1}) {
        SCOPED_TRACE("show box " + std::to_string(i));
        LoadedForm t;
        t.rangeEnableCheck.value = 1;  // both steps can run over the domain
        t.form.maxMarkCount = 5;
        t.form.minMarkCount = 7;

        t.maxMinCheck[i].value = 1;
        handlers::maxMinCheckClick(t.form, i);
        EXPECT_EQ(0, t.remainMaxMinCheck[i].value);
        EXPECT_EQ(2, t.remainMaxMinCheck[1 - i].value);
        // Emptied, then the plot appends the extreme of the ticked box only.
        EXPECT_EQ(i == 0 ? 1 : 0, t.form.maxMarkCount);
        EXPECT_EQ(i == 1 ? 1 : 0, t.form.minMarkCount);

        t.form.maxMarkCount = 5;
        t.form.minMarkCount = 7;
        t.maxMinCheck[i].value = 0;
        handlers::maxMinCheckClick(t.form, i);
        EXPECT_EQ(2, t.remainMaxMinCheck[i].value);
        EXPECT_EQ(0, t.form.maxMarkCount);
        EXPECT_EQ(0, t.form.minMarkCount);
    }
}

TEST(Handlers, KeepBoxesEmptyBothTrailsWhateverTheirState)
{
    for (int i : {0, 1}) {
        for (std::int16_t value : {0, 1, 2}) {
            SCOPED_TRACE("keep box " + std::to_string(i) + " at " + std::to_string(value));
            LoadedForm t;
            t.rangeEnableCheck.value = 1;
            t.maxMinCheck[0].value = 1;
            t.maxMinCheck[1].value = 1;
            t.form.maxMarkCount = 5;
            t.form.minMarkCount = 7;
            t.remainMaxMinCheck[i].value = value;
            handlers::remainMaxMinCheckClick(t.form, i);
            EXPECT_EQ(value, t.remainMaxMinCheck[i].value);
            // A fresh trail, whose first entry is the extreme of this plot.
            EXPECT_EQ(1, t.form.maxMarkCount);
            EXPECT_EQ(1, t.form.minMarkCount);
            // No kept point; the markers of y = x^2 over [-5, 5]: both ends
            // and the vertex.
            EXPECT_EQ(3u, countOf(t.Graph.ops, OpKind::Circle));
        }
    }
}

TEST(Handlers, ExitEndsTheProgramAtOnce)
{
    LoadedForm t;
    handlers::exitButtonClick(t.form);
    EXPECT_TRUE(t.program.ended);
    EXPECT_TRUE(t.Graph.ops.empty());
}

// Everything a click can change, to compare two runs.
struct EndState {
    Texts values;
    double a, b, c, p, q;
    Flag16 generalMode;
    std::vector<std::array<double, 2>> maxTrail, minTrail;
    std::array<std::int16_t, 2> keep;
    Ops clickOps;
    Ops picture;  // after the last Cls
    SurfaceSettings settings;
};

std::vector<std::array<double, 2>> rowsOf(const MarkTable& marks, int count)
{
    std::vector<std::array<double, 2>> rows;
    for (int i = 1; i <= count; ++i)
        rows.push_back({marks[i][1], marks[i][2]});
    return rows;
}

// Ticks or unticks show box i, with or without the program's write of the
// keep box raising that box's click inside the handler.
EndState clickShowBox(int i, bool tick, std::int16_t remainOld, bool nested)
{
    LoadedForm t;
    t.rangeEnableCheck.value = 1;
    t.dispRangeCheck.value = 1;
    t.Value[3].text = "-0.5";  // read by every update of the vertex row
    t.Value[4].text = " 1";
    t.maxMinCheck[1 - i].value = 1;  // the other box ticked earlier
    handlers::maxMinCheckClick(t.form, 1 - i);
    if (!tick) {
        t.maxMinCheck[i].value = 1;
        handlers::maxMinCheckClick(t.form, i);
    }
    t.remainOldCheck.value = remainOld;
    if (nested)
        t.remainMaxMinCheck[i].onProgramChange = [&t, i] {
            handlers::remainMaxMinCheckClick(t.form, i);
        };
    const std::size_t before = t.Graph.ops.size();

    t.maxMinCheck[i].value = tick ? 1 : 0;
    handlers::maxMinCheckClick(t.form, i);

    Form1& f = t.form;
    return EndState{valueTexts(t),
                    f.coefA,
                    f.coefB,
                    f.coefC,
                    f.coefP,
                    f.coefQ,
                    f.generalMode,
                    rowsOf(f.maxMarks, f.maxMarkCount),
                    rowsOf(f.minMarks, f.minMarkCount),
                    {t.remainMaxMinCheck[0].value, t.remainMaxMinCheck[1].value},
                    opsFrom(t.Graph.ops, before),
                    afterLastCls(t.Graph.ops),
                    t.Graph.settings()};
}

TEST(Handlers, AClickRaisedByTheKeepBoxWriteChangesNothing)
{
    for (int i : {0, 1}) {
        for (bool tick : {true, false}) {
            for (std::int16_t remainOld : {0, 1}) {
                SCOPED_TRACE("show box " + std::to_string(i) + (tick ? " ticked" : " unticked")
                             + ", remainOldCheck " + std::to_string(remainOld));
                const EndState plain = clickShowBox(i, tick, remainOld, false);
                const EndState nested = clickShowBox(i, tick, remainOld, true);

                EXPECT_EQ(plain.values, nested.values);
                EXPECT_EQ(plain.a, nested.a);
                EXPECT_EQ(plain.b, nested.b);
                EXPECT_EQ(plain.c, nested.c);
                EXPECT_EQ(plain.p, nested.p);
                EXPECT_EQ(plain.q, nested.q);
                EXPECT_EQ(plain.generalMode, nested.generalMode);
                EXPECT_EQ(plain.maxTrail, nested.maxTrail);
                EXPECT_EQ(plain.minTrail, nested.minTrail);
                EXPECT_EQ(plain.keep, nested.keep);
                EXPECT_EQ(plain.settings, nested.settings);
                ASSERT_FALSE(plain.clickOps.empty());
                if (remainOld == 0) {
                    EXPECT_EQ(2u, countOf(nested.clickOps, OpKind::Cls));  // it did run nested
                    EXPECT_TRUE(samePicture(plain.picture, nested.picture));
                } else {
                    // No clearing: the nested plot draws exactly what the
                    // outer plot then draws over it again.
                    Ops twice = plain.clickOps;
                    twice.insert(twice.end(), plain.clickOps.begin(), plain.clickOps.end());
                    EXPECT_TRUE(samePicture(twice, nested.clickOps));
                    EXPECT_EQ(0u, countOf(nested.clickOps, OpKind::Cls));
                }
            }
        }
    }
}

}  // namespace
