// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handlers.h"

#include "fakewindow.h"
#include "opqueries.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();

using handlers::Direction;
using Texts = std::array<std::string, 6>;

Texts valueTexts(const FakeWindow& t)
{
    Texts texts;
    for (int i = 0; i < 6; ++i)
        texts[i] = t.coefficientBoxes[i].contents;
    return texts;
}

// A form after the load event, with the surface's record emptied.
struct LoadedForm : FakeWindow {
    LoadedForm()
    {
        handlers::onStart(state, plot);
        surface.clearRecord();
    }
};

// Records count points into the trail.
void recordPoints(Trail& trail, int count)
{
    for (int i = 0; i < count; ++i)
        trail.record({double(i), double(i)});
}

// The curve's segments: the frame is drawn at width 1, the curve at 2.
std::size_t segmentsOf(const Ops& ops) { return linesOfWidth(ops, 2).size(); }

// The window opens on the frame and y = x², the curve drawn once and the
// surface repainted after the last drawing, so the screen shows it whole.
TEST(Handlers, StartUpShowsTheFrameAndTheParabola)
{
    FakeWindow t;
    EXPECT_EQ(PlotChange::NewCurve, handlers::onStart(t.state, t.plot));

    EXPECT_EQ(1, t.state.coefficients.a);
    EXPECT_EQ(0, t.state.coefficients.b);
    EXPECT_EQ(0, t.state.coefficients.c);
    EXPECT_EQ(0, t.state.coefficients.p);
    EXPECT_EQ(0, t.state.coefficients.q);
    EXPECT_FALSE(t.state.generalRowIsSource);
    EXPECT_EQ(0u, t.plot.trails.maximum.points().size());
    EXPECT_EQ(0u, t.plot.trails.minimum.points().size());
    EXPECT_EQ((Texts{" 1", " 0", " 0", " 1", " 0", " 0"}), valueTexts(t));
    for (const FakeTextBox& box : t.coefficientBoxes)
        EXPECT_EQ(0, box.writes);

    const Ops& ops = t.surface.ops;
    const Ops shown = afterLastClear(ops);
    EXPECT_EQ(126u, segmentsOf(ops));  // y = x², once
    EXPECT_EQ(126u, segmentsOf(shown));
    // Under the curve, the frame as the background alone draws it.
    FakeWindow background;
    handlers::onClear(background.state, background.plot);
    EXPECT_TRUE(samePicture(linesOfWidth(background.surface.ops, 1), linesOfWidth(shown, 1)));
    ASSERT_FALSE(ops.empty());
    EXPECT_EQ(1u, countOf(ops, OpKind::Repaint));
    EXPECT_EQ(OpKind::Repaint, ops.back().kind);
    EXPECT_EQ(-343, t.plot.mapping.gridUnit);
}

// Each handler ends in its reaction: whether it reads the source row again
// (updateCoefficients), what it tells it drew (a new curve, or the
// background alone), what the surface got, and whether it empties both
// trails.
TEST(Handlers, EachEventEndsInItsReaction)
{
    using E = std::function<PlotChange(FakeWindow&)>;
    struct ReactionCase {
        const char* name;
        E event;
        bool updates;
        PlotChange change;
        bool resetsTrails;
    };
    constexpr PlotChange Curve = PlotChange::NewCurve;
    // clang-format off
    const ReactionCase cases[] = {
        {"Enter in a vertex box", [](FakeWindow& t) { return handlers::onCoefficientEntered(t.state, t.plot, 5); },
         true, Curve, false},
        {"coefficient spin press",
         [](FakeWindow& t) {
             t.coefficientStepBox.contents = "0";
             return handlers::onCoefficientStep(t.state, t.plot, 3, Direction::Up);
         },
         true, Curve, false},
        {"Enter in a domain box", [](FakeWindow& t) { return handlers::onDomainEndEntered(t.state, t.plot); },
         false, Curve, false},
        {"domain end spin press", [](FakeWindow& t) { return handlers::onDomainEndStep(t.state, t.plot, 0, Direction::Up); },
         false, Curve, false},
        {"domain shift spin press",
         [](FakeWindow& t) { return handlers::onDomainShift(t.state, t.plot, Direction::Down); }, false, Curve,
         false},
        {"clear button", [](FakeWindow& t) { return handlers::onClear(t.state, t.plot); }, false,
         PlotChange::Cleared, true},
        {"show box", [](FakeWindow& t) { return handlers::onShowExtremeToggled(t.state, t.plot, 0); }, true, Curve, true},
        {"keep box", [](FakeWindow& t) { return handlers::onKeepTrailToggled(t.state, t.plot); }, true, Curve,
         true},
        {"keep-curves box", [](FakeWindow& t) { return handlers::onKeepCurvesToggled(t.state, t.plot); }, true,
         Curve, false},
        {"domain box", [](FakeWindow& t) { return handlers::onDomainInForceToggled(t.state, t.plot); }, true, Curve,
         false},
        {"reset button", [](FakeWindow& t) { return handlers::onResetCoefficients(t.state, t.plot); }, false, Curve,
         false},
    };
    // clang-format on
    for (const ReactionCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm t;
        t.domainInForceCheck.state = CheckState::Checked;  // so that the domain events plot
        t.plot.trails.maximum.record({1, 1});
        t.plot.trails.minimum.record({2, 2});
        t.coefficientBoxes[0].contents = "2";  // typed into the general row without Enter

        EXPECT_EQ(c.change, c.event(t));

        const bool reset = std::string(c.name) == "reset button";
        EXPECT_EQ(reset, t.state.generalRowIsSource);
        if (!reset) {
            // The vertex row is still the source: an update rewrites the general row.
            EXPECT_EQ(c.updates ? " 1" : "2", t.coefficientBoxes[0].contents);
            EXPECT_EQ(1, t.state.coefficients.a);
        }
        const bool plots = c.change == Curve;
        const Ops& ops = t.surface.ops;
        EXPECT_EQ(1u, countOf(ops, OpKind::Clear));
        EXPECT_EQ(plots ? 126u : 0u, segmentsOf(ops));
        EXPECT_EQ(plots ? 1u : 0u, countOf(ops, OpKind::Repaint));
        // The kept points are drawn only when the trails were kept.
        EXPECT_EQ(c.resetsTrails ? 0u : 2u, countOf(ops, OpKind::Circle));
        EXPECT_EQ(c.resetsTrails ? 0u : 1u, t.plot.trails.maximum.points().size());
        EXPECT_EQ(c.resetsTrails ? 0u : 1u, t.plot.trails.minimum.points().size());
    }
}

TEST(Handlers, EnterTakesUpTheWholeRowOfItsBox)
{
    LoadedForm t;
    t.coefficientBoxes[0].contents = "2";  // typed without Enter
    t.coefficientBoxes[3].contents = "7";  // typed into the other row, to be overwritten
    handlers::onCoefficientEntered(t.state, t.plot, 1);

    EXPECT_TRUE(t.state.generalRowIsSource);
    EXPECT_EQ(2, t.state.coefficients.a);
    EXPECT_EQ((Texts{"2", " 0", " 0", " 2", " 0", " 0"}), valueTexts(t));

    handlers::onCoefficientEntered(t.state, t.plot, 4);  // back to the vertex row
    EXPECT_FALSE(t.state.generalRowIsSource);
    EXPECT_EQ((Texts{" 2", " 0", " 0", " 2", " 0", " 0"}), valueTexts(t));
}

TEST(Handlers, CoefficientSpinStartsFromTheBoxText)
{
    struct SpinCase {
        const char* name;
        Texts before;
        const char* step;
        int index;
        Direction direction;
        Texts after;
        bool general;
        double a, b, c;
    };
    // clang-format off
    const SpinCase cases[] = {
        {"start step up on a", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.1", 0, Direction::Up,
         {" 1.1", " 0", " 0", " 1.1", " 0", " 0"}, true, 1.1, 0, 0},
        {"down on q", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.1", 5, Direction::Down,
         {" 1", " 0", "-0.1", " 1", " 0", "-0.1"}, false, 1, 0, -0.1},
        {"from a cross, which also reads as 0 beside it",
         {"0", "2", "3", " 0", "\u00D7", "\u00D7"}, "0.1", 4, Direction::Up,
         {" 0", " 0", " 0", " 0", " 0.1", "\u00D7"}, false, 0, 0, 0},
        {"from letters", {"abc", " 1", " 0", "", "", ""}, "0.5", 0, Direction::Up,
         {" 0.5", " 1", " 0", " 0.5", "-1", "-0.5"}, true, 0.5, 1, 0},
        // The infinity the program writes reads back as one: box and state agree.
        {"from an infinity written into the box, which stays an infinity",
         {" \u221E", " 1", " 0", "", "", ""}, "0.5", 0, Direction::Up,
         {" \u221E", " 1", " 0", " \u221E", " 0", " NaN"}, true, Inf, 1, 0},
        {"past the largest double", {"1e308", " 0", " 0", "", "", ""}, "1e308", 0, Direction::Up,
         {" \u221E", " 0", " 0", " \u221E", " 0", " NaN"}, true, Inf, 0, 0},
        // Decimal sums that cancel show the decimal, not the double's residue.
        {"a step back to a tenth", {"1.2", " 0", " 0", "", "", ""}, "1.1", 0, Direction::Down,
         {" 0.1", " 0", " 0", " 0.1", " 0", " 0"}, true, 0.1, 0, 0},
        {"b 1.06 less 1", {" 1", "1.06", " 0", "", "", ""}, "1", 1, Direction::Down,
         {" 1", " 0.06", " 0", " 1", "-0.03", "-0.0009"}, true, 1, 0.06, 0},
        {"c of 0.1(x - 3)² - 0.9", {" 1", " 0", " 0", "0.1", "3", "-1"}, "0.1", 5, Direction::Up,
         {" 0.1", "-0.6", " 0", "0.1", "3", "-0.9"}, false, 0.1, ((-3.0) * 2) * 0.1,
         ((0.1 * 3) * 3) + -0.9},
        {"small values in plain decimal", {" 1", " 0", " 0", " 1", " 0", " 0"}, "0.0000615", 4,
         Direction::Up, {" 1", "-0.000123", " 0.00000000378225", " 1", " 0.0000615", " 0"}, false, 1,
         -0.000123, 0.0000615 * 0.0000615},
        {"from a not-a-number written into the box", {" 1", " 0", " 0", " 1", " NaN", " 0"},
         "0.5", 4, Direction::Down, {" 1", " 1", " 0.25", " 1", "-0.5", " 0"}, false, 1, 1, 0.25},
        {"empty step only rewrites the box", {" 1", " 0", "3.50", "", "", ""}, "", 2, Direction::Up,
         {" 1", " 0", " 3.5", " 1", " 0", " 3.5"}, true, 1, 0, 3.5},
        {"step of letters is 0", {" 1", " 0", " 0", " 1", " 0", " 0"}, "x", 3, Direction::Down,
         {" 1", " 0", " 0", " 1", " 0", " 0"}, false, 1, 0, 0},
        {"negative step reverses the press", {" 1", " 0", " 0", " 1", " 0", " 0"}, "-0.5", 1,
         Direction::Up, {" 1", "-0.5", " 0", " 1", " 0.25", "-0.0625"}, true, 1, -0.5, 0},
    };
    // clang-format on
    for (const SpinCase& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedForm t;
        for (int i = 0; i < 6; ++i)
            t.coefficientBoxes[i].contents = c.before[i];
        t.coefficientStepBox.contents = c.step;
        handlers::onCoefficientStep(t.state, t.plot, c.index, c.direction);

        EXPECT_EQ(c.after, valueTexts(t));
        EXPECT_EQ(c.general, t.state.generalRowIsSource);
        EXPECT_EQ(c.a, t.state.coefficients.a);
        EXPECT_EQ(c.b, t.state.coefficients.b);
        EXPECT_EQ(c.c, t.state.coefficients.c);
        EXPECT_EQ(1u, countOf(t.surface.ops, OpKind::Clear));
        EXPECT_EQ(c.step, t.coefficientStepBox.contents);
    }
}

TEST(Handlers, DomainSpinsRewriteTheEndsAndPlotOnlyWhileTheDomainIsInForce)
{
    struct DomainCase {
        const char* name;
        std::function<PlotChange(FakeWindow&)> press;
        const char* x0;
        const char* x1;
        const char* start0 = "-5";
        const char* start1 = " 5";
        const char* step = "0.2";
    };
    // clang-format off
    const DomainCase cases[] = {
        {"shift down", [](FakeWindow& t) { return handlers::onDomainShift(t.state, t.plot, Direction::Down); },
         "-5.2", " 4.8"},
        {"shift up", [](FakeWindow& t) { return handlers::onDomainShift(t.state, t.plot, Direction::Up); }, "-4.8",
         " 5.2"},
        {"left end up", [](FakeWindow& t) { return handlers::onDomainEndStep(t.state, t.plot, 0, Direction::Up); }, "-4.8",
         " 5"},
        {"right end down", [](FakeWindow& t) { return handlers::onDomainEndStep(t.state, t.plot, 1, Direction::Down); }, "-5",
         " 4.8"},
        {"Enter in a domain box", [](FakeWindow& t) { return handlers::onDomainEndEntered(t.state, t.plot); },
         "-5", " 5"},
        // Sums that cancel show the decimal, not the residue of the double sum.
        {"left end -5.1 up by 5", [](FakeWindow& t) { return handlers::onDomainEndStep(t.state, t.plot, 0, Direction::Up); },
         "-0.1", " 5", "-5.1", " 5", "5"},
        {"shift back to 0.1 and -0.1",
         [](FakeWindow& t) { return handlers::onDomainShift(t.state, t.plot, Direction::Down); }, "-0.1", " 0.1",
         "2.2", "2.4", "2.3"},
    };
    // clang-format on
    for (bool inForce : {false, true}) {
        for (const DomainCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (inForce ? ", domain in force" : ""));
            LoadedForm t;
            t.domainInForceCheck.state = inForce ? CheckState::Checked : CheckState::Unchecked;
            t.coefficientBoxes[0].contents = "2";
            t.domainEndBoxes[0].contents = c.start0;
            t.domainEndBoxes[1].contents = c.start1;
            t.domainStepBox.contents = c.step;
            const PlotChange change = c.press(t);

            EXPECT_EQ(c.x0, t.domainEndBoxes[0].contents);
            EXPECT_EQ(c.x1, t.domainEndBoxes[1].contents);
            EXPECT_EQ(inForce ? 1u : 0u, countOf(t.surface.ops, OpKind::Clear));
            EXPECT_EQ(inForce ? 126u : 0u, segmentsOf(t.surface.ops));
            EXPECT_EQ(inForce ? PlotChange::NewCurve : PlotChange::Unchanged, change);
            // The domain events plot with the stored coefficients.
            EXPECT_EQ("2", t.coefficientBoxes[0].contents);
            EXPECT_EQ(1, t.state.coefficients.a);
        }
    }
}

TEST(Handlers, AMovedDomainShowsWhenItIsPutInForce)
{
    LoadedForm t;
    t.showDomainCheck.state = CheckState::Checked;  // no handler: read at the next drawing
    handlers::onDomainShift(t.state, t.plot, Direction::Down);
    EXPECT_TRUE(t.surface.ops.empty());

    t.domainInForceCheck.state = CheckState::Checked;
    handlers::onDomainInForceToggled(t.state, t.plot);
    const Ops boxes = ofKind(t.surface.ops, OpKind::Box);
    ASSERT_EQ(1u, boxes.size());
    EXPECT_EQ(static_cast<float>(-(-5.2) * -343), boxes[0].x1);
    EXPECT_EQ(static_cast<float>(-4.8 * -343), boxes[0].x2);
}

TEST(Handlers, TheLeftEndMovesPastTheRightEndUnchecked)
{
    LoadedForm t;
    t.domainInForceCheck.state = CheckState::Checked;
    for (int press = 0; press < 60; ++press)
        handlers::onDomainEndStep(t.state, t.plot, 0, Direction::Up);
    EXPECT_EQ(" 7", t.domainEndBoxes[0].contents);
    EXPECT_EQ(" 5", t.domainEndBoxes[1].contents);
    // No sample lies in [7, 5]: the last curve is pale throughout.
    const Ops curve = linesOfWidth(afterLastClear(t.surface.ops), 2);
    ASSERT_EQ(126u, curve.size());
    for (const Op& segment : curve)
        EXPECT_EQ((Rgb{180, 180, 200}), segment.settings.penColor);
}

TEST(Handlers, EnterInAnUnchangedDomainBoxAppendsTheSameExtremeAgain)
{
    LoadedForm t;
    t.showExtremeChecks[1].state = CheckState::Checked;
    handlers::onShowExtremeToggled(t.state, t.plot, 1);
    t.domainInForceCheck.state = CheckState::Checked;
    handlers::onDomainInForceToggled(t.state, t.plot);
    handlers::onDomainEndEntered(t.state, t.plot);
    handlers::onDomainEndEntered(t.state, t.plot);

    // The first plot had no domain; the other three found the same vertex.
    ASSERT_EQ(4u, t.plot.trails.minimum.points().size());
    for (const GraphPoint& point : t.plot.trails.minimum.points()) {
        EXPECT_EQ(0, point.x);
        EXPECT_EQ(0, point.y);
    }
    EXPECT_EQ(0u, t.plot.trails.maximum.points().size());
}

TEST(Handlers, InitialiseSetsTheFixedTextsAndKeepsEverythingElse)
{
    LoadedForm t;
    t.coefficientStepBox.contents = "0.5";
    handlers::onCoefficientStep(t.state, t.plot, 4, Direction::Up);  // p = 0.5
    t.showExtremeChecks[1].state = CheckState::Checked;
    handlers::onShowExtremeToggled(t.state, t.plot, 1);
    t.domainEndBoxes[0].contents = "-3";
    t.domainStepBox.contents = "1";
    ASSERT_EQ(1u, t.plot.trails.minimum.points().size());

    handlers::onResetCoefficients(t.state, t.plot);

    EXPECT_EQ((Texts{"1", "0", "0", " 1", " 0", " 0"}), valueTexts(t));
    EXPECT_TRUE(t.state.generalRowIsSource);
    EXPECT_EQ(1, t.state.coefficients.a);
    EXPECT_EQ(0, t.state.coefficients.b);
    EXPECT_EQ(0, t.state.coefficients.c);
    EXPECT_EQ(0, t.state.coefficients.p);
    EXPECT_EQ(0, t.state.coefficients.q);
    // The trail is not emptied: the vertex of y = x^2 is appended to it.
    ASSERT_EQ(2u, t.plot.trails.minimum.points().size());
    EXPECT_EQ(0.5, t.plot.trails.minimum.points()[0].x);
    EXPECT_EQ(0, t.plot.trails.minimum.points()[1].x);
    EXPECT_EQ("-3", t.domainEndBoxes[0].contents);
    EXPECT_EQ(" 5", t.domainEndBoxes[1].contents);
    EXPECT_EQ("0.5", t.coefficientStepBox.contents);
    EXPECT_EQ("1", t.domainStepBox.contents);
    EXPECT_EQ(CheckState::Checked, t.showExtremeChecks[index(ExtremeBox::Minimum)].state);
    EXPECT_EQ(CheckState::Unchecked, t.keepTrailChecks[index(ExtremeBox::Minimum)].state);
    EXPECT_EQ(CheckState::PartiallyChecked, t.keepTrailChecks[index(ExtremeBox::Maximum)].state);
}

TEST(Handlers, ClearLeavesTheBackgroundAloneAlsoInKeepPreviousMode)
{
    LoadedForm t;
    t.showExtremeChecks[1].state = CheckState::Checked;
    handlers::onShowExtremeToggled(t.state, t.plot, 1);
    handlers::onCoefficientEntered(t.state, t.plot, 0);
    ASSERT_EQ(2u, t.plot.trails.minimum.points().size());
    t.keepCurvesCheck.state = CheckState::Checked;
    handlers::onKeepCurvesToggled(t.state, t.plot);  // a third curve over the others
    t.surface.clearRecord();

    handlers::onClear(t.state, t.plot);
    EXPECT_EQ(0u, t.plot.trails.maximum.points().size());
    EXPECT_EQ(0u, t.plot.trails.minimum.points().size());
    ASSERT_EQ(41u, t.surface.ops.size());  // the frame, no kept point, no curve
    EXPECT_EQ(OpKind::Clear, t.surface.ops[0].kind);
    EXPECT_EQ(0u, countOf(t.surface.ops, OpKind::Repaint));

    // The next plot draws one curve on the clean background.
    handlers::onKeepCurvesToggled(t.state, t.plot);
    const Ops picture = afterLastClear(t.surface.ops);
    EXPECT_EQ(126u, segmentsOf(picture));
    EXPECT_EQ(1u, countOf(picture, OpKind::Circle));
}

TEST(Handlers, ShowBoxesSetTheirKeepBoxAndEmptyBothTrails)
{
    for (int i : {0, 1}) {
        SCOPED_TRACE("show box " + std::to_string(i));
        LoadedForm t;
        t.domainInForceCheck.state = CheckState::Checked;  // both steps can run over the domain
        recordPoints(t.plot.trails.maximum, 5);
        recordPoints(t.plot.trails.minimum, 7);

        t.showExtremeChecks[i].state = CheckState::Checked;
        handlers::onShowExtremeToggled(t.state, t.plot, i);
        EXPECT_EQ(CheckState::Unchecked, t.keepTrailChecks[i].state);
        EXPECT_EQ(CheckState::PartiallyChecked, t.keepTrailChecks[1 - i].state);
        // Emptied, then the plot appends the extreme of the ticked box only.
        EXPECT_EQ(i == 0 ? 1u : 0u, t.plot.trails.maximum.points().size());
        EXPECT_EQ(i == 1 ? 1u : 0u, t.plot.trails.minimum.points().size());

        recordPoints(t.plot.trails.maximum, 5);
        recordPoints(t.plot.trails.minimum, 7);
        t.showExtremeChecks[i].state = CheckState::Unchecked;
        handlers::onShowExtremeToggled(t.state, t.plot, i);
        EXPECT_EQ(CheckState::PartiallyChecked, t.keepTrailChecks[i].state);
        EXPECT_EQ(0u, t.plot.trails.maximum.points().size());
        EXPECT_EQ(0u, t.plot.trails.minimum.points().size());
    }
}

TEST(Handlers, KeepBoxesEmptyBothTrailsWhateverTheirState)
{
    for (int i : {0, 1}) {
        for (CheckState value :
             {CheckState::Unchecked, CheckState::Checked, CheckState::PartiallyChecked}) {
            SCOPED_TRACE("keep box " + std::to_string(i) + " at " + std::to_string(int(value)));
            LoadedForm t;
            t.domainInForceCheck.state = CheckState::Checked;
            t.showExtremeChecks[0].state = CheckState::Checked;
            t.showExtremeChecks[1].state = CheckState::Checked;
            recordPoints(t.plot.trails.maximum, 5);
            recordPoints(t.plot.trails.minimum, 7);
            t.keepTrailChecks[i].state = value;
            handlers::onKeepTrailToggled(t.state, t.plot);
            EXPECT_EQ(value, t.keepTrailChecks[i].state);
            // A fresh trail, whose first entry is the extreme of this plot.
            EXPECT_EQ(1u, t.plot.trails.maximum.points().size());
            EXPECT_EQ(1u, t.plot.trails.minimum.points().size());
            // No kept point; the markers of y = x^2 over [-5, 5]: both ends
            // and the vertex.
            EXPECT_EQ(3u, countOf(t.surface.ops, OpKind::Circle));
        }
    }
}

TEST(Handlers, ExitEndsTheProgramAtOnce)
{
    LoadedForm t;
    handlers::onExit(t.state);
    EXPECT_TRUE(t.programEnd.ended);
    EXPECT_TRUE(t.surface.ops.empty());
}

// Everything a click can change, to compare two runs.
struct EndState {
    Texts values;
    double a, b, c, p, q;
    bool generalRowIsSource;
    std::vector<std::array<double, 2>> maxTrail, minTrail;
    std::array<CheckState, 2> keep;
    Ops clickOps;
    Ops picture;  // after the last clear
    SurfaceSettings settings;
};

std::vector<std::array<double, 2>> rowsOf(const Trail& trail)
{
    std::vector<std::array<double, 2>> rows;
    for (const GraphPoint& point : trail.points())
        rows.push_back({point.x, point.y});
    return rows;
}

// Ticks or unticks show box i, with or without the program's write of the
// keep box raising that box's click inside the handler.
EndState clickShowBox(int i, bool tick, bool keepCurves, bool nested)
{
    LoadedForm t;
    t.domainInForceCheck.state = CheckState::Checked;
    t.showDomainCheck.state = CheckState::Checked;
    t.coefficientBoxes[3].contents = "-0.5";  // read by every update of the vertex row
    t.coefficientBoxes[4].contents = " 1";
    t.showExtremeChecks[1 - i].state = CheckState::Checked;  // the other box ticked earlier
    handlers::onShowExtremeToggled(t.state, t.plot, 1 - i);
    if (!tick) {
        t.showExtremeChecks[i].state = CheckState::Checked;
        handlers::onShowExtremeToggled(t.state, t.plot, i);
    }
    t.keepCurvesCheck.state = keepCurves ? CheckState::Checked : CheckState::Unchecked;
    if (nested)
        t.keepTrailChecks[i].onProgramChange = [&t] {
            handlers::onKeepTrailToggled(t.state, t.plot);
        };
    const std::size_t before = t.surface.ops.size();

    t.showExtremeChecks[i].state = tick ? CheckState::Checked : CheckState::Unchecked;
    handlers::onShowExtremeToggled(t.state, t.plot, i);

    WindowState& f = t.state;
    return EndState{valueTexts(t),
                    f.coefficients.a,
                    f.coefficients.b,
                    f.coefficients.c,
                    f.coefficients.p,
                    f.coefficients.q,
                    f.generalRowIsSource,
                    rowsOf(t.plot.trails.maximum),
                    rowsOf(t.plot.trails.minimum),
                    {t.keepTrailChecks[0].state, t.keepTrailChecks[1].state},
                    opsFrom(t.surface.ops, before),
                    afterLastClear(t.surface.ops),
                    t.surface.settings()};
}

TEST(Handlers, AClickRaisedByTheKeepBoxWriteChangesNothing)
{
    for (int i : {0, 1}) {
        for (bool tick : {true, false}) {
            for (bool keepCurves : {false, true}) {
                SCOPED_TRACE("show box " + std::to_string(i) + (tick ? " ticked" : " unticked")
                             + (keepCurves ? ", keeping curves" : ""));
                const EndState plain = clickShowBox(i, tick, keepCurves, false);
                const EndState nested = clickShowBox(i, tick, keepCurves, true);

                EXPECT_EQ(plain.values, nested.values);
                EXPECT_EQ(plain.a, nested.a);
                EXPECT_EQ(plain.b, nested.b);
                EXPECT_EQ(plain.c, nested.c);
                EXPECT_EQ(plain.p, nested.p);
                EXPECT_EQ(plain.q, nested.q);
                EXPECT_EQ(plain.generalRowIsSource, nested.generalRowIsSource);
                EXPECT_EQ(plain.maxTrail, nested.maxTrail);
                EXPECT_EQ(plain.minTrail, nested.minTrail);
                EXPECT_EQ(plain.keep, nested.keep);
                EXPECT_EQ(plain.settings, nested.settings);
                ASSERT_FALSE(plain.clickOps.empty());
                if (!keepCurves) {
                    EXPECT_EQ(2u, countOf(nested.clickOps, OpKind::Clear));  // it did run nested
                    EXPECT_TRUE(samePicture(plain.picture, nested.picture));
                } else {
                    // No clearing: the nested plot draws exactly what the
                    // outer plot then draws over it again.
                    Ops twice = plain.clickOps;
                    twice.insert(twice.end(), plain.clickOps.begin(), plain.clickOps.end());
                    EXPECT_TRUE(samePicture(twice, nested.clickOps));
                    EXPECT_EQ(0u, countOf(nested.clickOps, OpKind::Clear));
                }
            }
        }
    }
}

}  // namespace
