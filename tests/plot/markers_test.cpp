// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/markers.h"

#include "fakewindow.h"
#include "model/coefficients.h"
#include "opqueries.h"
#include "plot/background.h"
#include "plot/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr Rgb Red{230, 0, 0};
constexpr Rgb Green{0, 180, 0};
constexpr int U = -343;  // the grid unit of the window's surface
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Point {
    double x, y;
};

// The circle a marker for the graph point p is drawn as.
Op marker(Point p, Rgb color)
{
    SurfaceSettings s;
    s.penColor = color;
    s.penStyle = PenStyle::Solid;
    s.penWidth = 2;
    s.filled = true;
    s.fillColor = color;
    return Op{
        OpKind::Circle, static_cast<float>(-p.x * U), static_cast<float>(p.y * U), 34.3f, 0, s, {}};
}

void expectTrail(const std::vector<Point>& expected, const Trail& trail)
{
    const auto actual = trail.points();
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].x, actual[i].x) << "entry " << i;
        EXPECT_EQ(expected[i].y, actual[i].y) << "entry " << i;
    }
}

// Fills the trail to its capacity, the point last.
void fill(Trail& trail, GraphPoint last)
{
    while (trail.points().size() + 1 < Trail::Capacity)
        trail.record({});
    trail.record(last);
}

// A form ready for markExtremes as plotCurve leaves it: the grid unit set,
// the pen solid at width 2, both show boxes ticked.
struct MarkerForm : FakeWindow {
    MarkerForm(double a, double b, double c, const char* x0 = nullptr, const char* x1 = nullptr)
    {
        setCoefficients(a, b, c);
        plot.mapping.gridUnit = U;
        surface.setPenStyle(PenStyle::Solid);
        surface.setPenWidth(2);
        showExtremeChecks[0].state = CheckState::Checked;
        showExtremeChecks[1].state = CheckState::Checked;
        if (x0 != nullptr) {
            domainInForceCheck.state = CheckState::Checked;
            domainEndBoxes[0].contents = x0;
            domainEndBoxes[1].contents = x1;
        }
    }
};

struct ExtremeCase {
    const char* name;
    double a, b, c;
    const char* x0;  // nullptr: no domain in force
    const char* x1;
    std::vector<Point> red;  // circles in drawing order
    std::vector<Point> green;
    std::vector<Point> maxTrail;
    std::vector<Point> minTrail;
};

// clang-format off
const ExtremeCase extremeCases[] = {
    {"opening down, no domain: the vertex is the maximum", -1, 2, 1, nullptr, nullptr,
     {{1, 2}}, {}, {{1, 2}}, {}},
    {"opening up, no domain: the vertex is the minimum", 1, -4, 1, nullptr, nullptr,
     {}, {{2, -3}}, {}, {{2, -3}}},
    {"a line without a domain has no extreme", 0, 2, 1, nullptr, nullptr, {}, {}, {}, {}},
    {"vertex inside: minimum there, maximum at the higher end", 1, -2, 0, "-3", " 4",
     {{-3, 15}}, {{1, -1}}, {{-3, 15}}, {{1, -1}}},
    {"equal ends: both circled, x1 recorded", 0.2, 0, 0, "-5", " 5",
     {{-5, 5}, {5, 5}}, {{0, 0}}, {{5, 5}}, {{0, 0}}},
    {"vertex outside: both extremes at the ends", 1, 0, 0, " 2", " 3",
     {{3, 9}}, {{2, 4}}, {{3, 9}}, {{2, 4}}},
    {"reversed domain: the vertex never counts", 1, 1, 0, " 3", "-2",
     {{3, 12}}, {{-2, 2}}, {{3, 12}}, {{-2, 2}}},
    {"vertex at the right end: two circles at one place", 1, -10, 25, "-5", " 5",
     {{-5, 100}}, {{5, 0}, {5, 0}}, {{-5, 100}}, {{5, 0}}},
    {"vertex at the left end, recorded as the vertex", -1, -4, -4, "-2", " 1",
     {{-2, 0}, {-2, 0}}, {{1, -9}}, {{-2, 0}}, {{1, -9}}},
    // A straight line has no vertex, so over a domain containing 0 its
    // extremes are its end values, and no point (0, 10000) appears.
    {"a line over a domain containing 0", 0, 1, 1, "-5", " 5",
     {{5, 6}}, {{-5, -4}}, {{5, 6}}, {{-5, -4}}},
    {"a line over a domain without 0", 0, -1, 0, " 1", " 3",
     {{1, -1}}, {{3, -3}}, {{1, -1}}, {{3, -3}}},
    {"a constant over a domain without 0", 0, 0, 3, " 1", " 3",
     {{1, 3}, {3, 3}}, {{1, 3}, {3, 3}}, {{3, 3}}, {{3, 3}}},
    {"a constant over a domain containing 0", 0, 0, 3, "-5", " 5",
     {{-5, 3}, {5, 3}}, {{-5, 3}, {5, 3}}, {{5, 3}}, {{5, 3}}},
    {"a constant of 10000 over a domain", 0, 0, 10000, "-5", " 5",
     {{-5, 10000}, {5, 10000}}, {{-5, 10000}, {5, 10000}}, {{5, 10000}}, {{5, 10000}}},
    {"a vertex at y = 10000 without a domain", 1, 0, 10000, nullptr, nullptr,
     {}, {{0, 10000}}, {}, {{0, 10000}}},
    // Off the window, and off the surface, the extreme is still recorded.
    {"a vertex at y = 50", 1, 0, 50, nullptr, nullptr, {}, {{0, 50}}, {}, {{0, 50}}},
    {"a vertex in the margin above the grid", -1, 0, 10.5, nullptr, nullptr,
     {{0, 10.5}}, {}, {{0, 10.5}}, {}},
    // An infinite end takes the limit of f there; an infinite extreme does
    // not exist.
    {"x² up to 2: no maximum, the minimum at the vertex", 1, 0, 0, "-\u221E", " 2",
     {}, {{0, 0}}, {}, {{0, 0}}},
    {"an upward parabola over infinite ends", 0.2, 0, 0, "-1e400", "1e400",
     {}, {{0, 0}}, {}, {{0, 0}}},
    {"a downward parabola from -1 on", -1, 0, 0, "-1", " \u221E",
     {{0, 0}}, {}, {{0, 0}}, {}},
    {"a rising line up to 2: no minimum", 0, 1, 0, "-\u221E", " 2",
     {{2, 2}}, {}, {{2, 2}}, {}},
    {"a falling line up to 2: no maximum", 0, -1, 0, "-1e400", " 2",
     {}, {{2, -2}}, {}, {{2, -2}}},
    {"a line over infinite ends has no extreme", 0, 1, 0, "-\u221E", " \u221E",
     {}, {}, {}, {}},
    // Both extremes are the constant, at both ends.
    {"a constant over infinite ends", 0, 0, 3, "-\u221E", " \u221E",
     {{-Inf, 3}, {Inf, 3}}, {{-Inf, 3}, {Inf, 3}}, {{Inf, 3}}, {{Inf, 3}}},
    // f(1e10) is ∞ - ∞, no number.
    {"a value that is no number takes no part", 1e300, -1e300, 0, " 0", " 1e10",
     {{0, 0}}, {{0.5, -2.5e299}}, {{0, 0}}, {{0.5, -2.5e299}}},
};
// clang-format on

// Runs markExtremes and checks its circles, in drawing order, and the trails.
template <typename Case>
void expectMarks(MarkerForm& t, const Case& c)
{
    markExtremes(t.state, t.plot.frame(), t.plot.trails);
    Ops expected;
    for (const Point& p : c.red)
        expected.push_back(marker(p, Red));
    for (const Point& p : c.green)
        expected.push_back(marker(p, Green));
    EXPECT_EQ(expected, t.surface.ops);
    expectTrail(c.maxTrail, t.plot.trails.maximum);
    expectTrail(c.minTrail, t.plot.trails.minimum);
}

TEST(MarkExtremes, MarksAndRecordsTheExtremes)
{
    for (const ExtremeCase& c : extremeCases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(c.a, c.b, c.c, c.x0, c.x1);
        expectMarks(t, c);
    }
}

// Classroom functions typed into a row of boxes, with the coefficients the
// conversion stores for them: the values compared, circled and recorded are
// free of the residue the double arithmetic leaves, so values that are equal
// tie.
TEST(MarkExtremes, ComparesTheValuesWithoutTheirResidue)
{
    struct TypedCase {
        const char* name;
        bool vertexRow;
        const char* texts[3];  // a, b, c or a, p, q
        const char* x0;
        const char* x1;
        std::vector<Point> red;
        std::vector<Point> green;
        std::vector<Point> maxTrail;
        std::vector<Point> minTrail;
    };
    // clang-format off
    const TypedCase cases[] = {
        // f(-0.6) and f(0.8) differ in their last bit.
        {"(x - 0.1)²: both ends tie", true, {" 1", " 0.1", " 0"}, "-0.6", " 0.8",
         {{-0.6, 0.49}, {0.8, 0.49}}, {{0.1, 0}}, {{0.8, 0.49}}, {{0.1, 0}}},
        {"2.1(x + 3.9)² + 2.4: the minimum at the vertex", true, {" 2.1", "-3.9", " 2.4"},
         "-4.3", "-0.7", {{-0.7, 23.904}}, {{-3.8999999999999995, 2.4}},
         {{-0.7, 23.904}}, {{-3.8999999999999995, 2.4}}},
        {"-5x² - 8.7x - 2.7: the maximum at an end", false, {"-5", "-8.7", "-2.7"},
         "-4.6", "-1", {{-1, 1}}, {{-4.6, -68.48}}, {{-1, 1}}, {{-4.6, -68.48}}},
        {"3(x - 0.1)²: the minimum 0", true, {" 3", " 0.1", " 0"}, " 0", " 3",
         {{3, 25.23}}, {{0.10000000000000002, 0}}, {{3, 25.23}}, {{0.10000000000000002, 0}}},
    };
    // clang-format on
    for (const TypedCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(0, 0, 0, c.x0, c.x1);
        t.state.generalRowIsSource = !c.vertexRow;
        for (int i = 0; i < 3; ++i)
            t.coefficientBoxes[(c.vertexRow ? 3 : 0) + i].contents = c.texts[i];
        updateCoefficients(t.state);
        expectMarks(t, c);
    }
}

TEST(MarkExtremes, EachStepRunsOnlyWithItsShowBox)
{
    struct ShowCase {
        const char* name;
        double a;
        bool domain;
        CheckState showMax, showMin;
        std::size_t red, green;
    };
    constexpr CheckState Off = CheckState::Unchecked;
    constexpr CheckState On = CheckState::Checked;
    // clang-format off
    const ShowCase cases[] = {
        {"domain, maximum only", 1, true, On, Off, 1, 0},
        {"domain, minimum only", 1, true, Off, On, 0, 1},
        {"domain, grayed maximum box counts", 1, true, CheckState::PartiallyChecked, Off, 1, 0},
        {"opening up, maximum only: nothing", 1, false, On, Off, 0, 0},
        {"opening down, minimum only: nothing", -1, false, Off, On, 0, 0},
        {"line, no domain, both: nothing", 0, false, On, On, 0, 0},
    };
    // clang-format on
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(c.a, 1, 0, c.domain ? " 1" : nullptr, " 2");
        t.showExtremeChecks[index(ExtremeBox::Maximum)].state = c.showMax;
        t.showExtremeChecks[index(ExtremeBox::Minimum)].state = c.showMin;
        const SurfaceSettings before = t.surface.settings();
        markExtremes(t.state, t.plot.frame(), t.plot.trails);
        std::size_t red = 0, green = 0;
        for (const Op& op : t.surface.ops) {
            red += op.settings.fillColor == Red;
            green += op.settings.fillColor == Green;
        }
        EXPECT_EQ(c.red, red);
        EXPECT_EQ(c.green, green);
        EXPECT_EQ(c.red, t.plot.trails.maximum.points().size());
        EXPECT_EQ(c.green, t.plot.trails.minimum.points().size());
        // A step that runs leaves its colors; none leaves the surface as it was.
        const SurfaceSettings after = t.surface.settings();
        if (c.green > 0) {
            EXPECT_EQ(Green, after.penColor);
            EXPECT_EQ(Green, after.fillColor);
        } else if (c.red > 0) {
            EXPECT_EQ(Red, after.penColor);
            EXPECT_EQ(Red, after.fillColor);
        } else {
            EXPECT_EQ(before, after);
        }
    }
}

TEST(MarkExtremes, AFullTrailDrawsButStopsRecordingUntilAReset)
{
    MarkerForm t(1, 0, 0, "-1", " 2");
    fill(t.plot.trails.maximum, {7, 7});
    fill(t.plot.trails.minimum, {8, 8});

    markExtremes(t.state, t.plot.frame(), t.plot.trails);
    EXPECT_EQ(2u, countOf(t.surface.ops, OpKind::Circle));  // still drawn
    EXPECT_EQ(9999u, t.plot.trails.maximum.points().size());
    EXPECT_EQ(9999u, t.plot.trails.minimum.points().size());
    EXPECT_EQ(7, t.plot.trails.maximum.points().back().x);
    EXPECT_EQ(8, t.plot.trails.minimum.points().back().x);

    t.plot.trails.clear();  // a reset, as the handlers do it
    markExtremes(t.state, t.plot.frame(), t.plot.trails);
    expectTrail({{2, 4}}, t.plot.trails.maximum);
    expectTrail({{0, 0}}, t.plot.trails.minimum);
}

TEST(MarkExtremes, RepeatedPlotsAppendTheSamePointAgain)
{
    MarkerForm t(0.5, -1, 2, "-2", " 3");
    plotCurve(t.state, t.plot);
    plotCurve(t.state, t.plot);
    expectTrail({{-2, 6}, {-2, 6}}, t.plot.trails.maximum);
    expectTrail({{1, 1.5}, {1, 1.5}}, t.plot.trails.minimum);
}

// The kept points of the next background take the fill the markers left,
// unless the band sets its own.
TEST(MarkExtremes, TheNextBackgroundsKeptPointsInheritTheMarkersFill)
{
    struct FillCase {
        const char* name;
        bool showMax, showMin;
        bool band;
        Rgb fill;
    };
    // clang-format off
    const FillCase cases[] = {
        {"both steps ran", true, true, false, Green},
        {"only the minimum step ran", false, true, false, Green},
        {"only the maximum step ran", true, false, false, Red},
        {"the band was drawn", true, true, true, {235, 235, 255}},
    };
    // clang-format on
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(-1, 0, 3, "-1", " 2");
        t.showExtremeChecks[index(ExtremeBox::Maximum)].state = c.showMax ? CheckState::Checked
                                                                          : CheckState::Unchecked;
        t.showExtremeChecks[index(ExtremeBox::Minimum)].state = c.showMin ? CheckState::Checked
                                                                          : CheckState::Unchecked;
        t.showDomainCheck.state = c.band ? CheckState::Checked : CheckState::Unchecked;
        plotCurve(t.state, t.plot);
        t.surface.clearRecord();
        drawBackground(t.state, t.plot);

        const Ops kept = ofKind(t.surface.ops, OpKind::Circle);
        ASSERT_EQ(static_cast<std::size_t>(c.showMax + c.showMin), kept.size());
        for (const Op& op : kept) {
            EXPECT_TRUE(op.settings.filled);
            EXPECT_EQ(c.fill, op.settings.fillColor);
            EXPECT_EQ((Rgb{100, 100, 100}), op.settings.penColor);
            EXPECT_EQ(PenStyle::Dotted, op.settings.penStyle);
            EXPECT_EQ(1, op.settings.penWidth);
        }
    }
}

}  // namespace
