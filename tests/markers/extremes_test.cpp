// SPDX-License-Identifier: GPL-3.0-or-later
#include "markers/extremes.h"

#include "opqueries.h"
#include "plot/background.h"
#include "plot/curve.h"
#include "testform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr Rgb Red{230, 0, 0};
constexpr Rgb Green{0, 180, 0};
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::int16_t U = -343;  // the grid unit of the window's surface

struct Point {
    double x, y;
};

// The circle a marker for the graph point p is drawn as.
Op marker(Point p, Rgb color)
{
    SurfaceSettings s;
    s.foreColor = color;
    s.drawStyle = 0;
    s.drawWidth = 2;
    s.fillStyle = 0;
    s.fillColor = color;
    return Op{
        OpKind::Circle, static_cast<float>(-p.x * U), static_cast<float>(p.y * U), 34.3f, 0, s, {}};
}

std::vector<Point> trail(const MarkTable& marks, int count)
{
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i)
        points.push_back({marks[i][1], marks[i][2]});
    return points;
}

void expectTrail(const std::vector<Point>& expected, const MarkTable& marks, int count)
{
    const std::vector<Point> actual = trail(marks, count);
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].x, actual[i].x) << "entry " << i + 1;
        EXPECT_EQ(expected[i].y, actual[i].y) << "entry " << i + 1;
    }
}

// A form ready for markExtremes as plotCurve leaves it: the grid unit set,
// the pen solid at width 2, both show boxes ticked.
struct MarkerForm : TestForm {
    MarkerForm(double a, double b, double c, const char* x0 = nullptr, const char* x1 = nullptr)
    {
        setCoefficients(a, b, c);
        form.gridUnit = U;
        Graph.setDrawStyle(0);
        Graph.setDrawWidth(2);
        maxMinCheck[0].value = 1;
        maxMinCheck[1].value = 1;
        if (x0 != nullptr) {
            rangeEnableCheck.value = 1;
            rangeText[0].text = x0;
            rangeText[1].text = x1;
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
    // f at an infinite end is no number (0·∞) and takes no part.
    {"infinite ends: the vertex is the only candidate", 0.2, 0, 0, "-1e400", "1e400",
     {{0, 0}}, {{0, 0}}, {{0, 0}}, {{0, 0}}},
    {"one infinite end", 1, 0, 0, "-1e400", " 2", {{2, 4}}, {{0, 0}}, {{2, 4}}, {{0, 0}}},
    {"a line over infinite ends has no extreme", 0, 1, 0, "-\u221E", " \u221E",
     {}, {}, {}, {}},
};
// clang-format on

TEST(MarkExtremes, MarksAndRecordsTheExtremes)
{
    for (const ExtremeCase& c : extremeCases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(c.a, c.b, c.c, c.x0, c.x1);
        markExtremes(t.form);

        Ops expected;
        for (const Point& p : c.red)
            expected.push_back(marker(p, Red));
        for (const Point& p : c.green)
            expected.push_back(marker(p, Green));
        EXPECT_EQ(expected, t.Graph.ops);
        expectTrail(c.maxTrail, t.form.maxMarks, t.form.maxMarkCount);
        expectTrail(c.minTrail, t.form.minMarks, t.form.minMarkCount);
    }
}

TEST(MarkExtremes, EachStepRunsOnlyWithItsShowBox)
{
    struct ShowCase {
        const char* name;
        double a;
        bool domain;
        std::int16_t showMax, showMin;
        std::size_t red, green;
    };
    // clang-format off
    const ShowCase cases[] = {
        {"domain, maximum only", 1, true, 1, 0, 1, 0},
        {"domain, minimum only", 1, true, 0, 1, 0, 1},
        {"domain, greyed maximum box counts", 1, true, 2, 0, 1, 0},
        {"opening up, maximum only: nothing", 1, false, 1, 0, 0, 0},
        {"opening down, minimum only: nothing", -1, false, 0, 1, 0, 0},
        {"line, no domain, both: nothing", 0, false, 1, 1, 0, 0},
    };
    // clang-format on
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(c.a, 1, 0, c.domain ? " 1" : nullptr, " 2");
        t.maxMinCheck[0].value = c.showMax;
        t.maxMinCheck[1].value = c.showMin;
        const SurfaceSettings before = t.Graph.settings();
        markExtremes(t.form);
        std::size_t red = 0, green = 0;
        for (const Op& op : t.Graph.ops) {
            red += op.settings.fillColor == Red;
            green += op.settings.fillColor == Green;
        }
        EXPECT_EQ(c.red, red);
        EXPECT_EQ(c.green, green);
        EXPECT_EQ(static_cast<std::int16_t>(c.red), t.form.maxMarkCount);
        EXPECT_EQ(static_cast<std::int16_t>(c.green), t.form.minMarkCount);
        // A step that runs leaves its colours; none leaves the surface as it was.
        const SurfaceSettings after = t.Graph.settings();
        if (c.green > 0) {
            EXPECT_EQ(Green, after.foreColor);
            EXPECT_EQ(Green, after.fillColor);
        } else if (c.red > 0) {
            EXPECT_EQ(Red, after.foreColor);
            EXPECT_EQ(Red, after.fillColor);
        } else {
            EXPECT_EQ(before, after);
        }
    }
}

TEST(MarkExtremes, AFullTrailDrawsButStopsRecordingUntilAReset)
{
    MarkerForm t(1, 0, 0, "-1", " 2");
    t.form.maxMarkCount = MarkCapacity;
    t.form.minMarkCount = MarkCapacity;
    t.form.maxMarks[MarkCapacity] = {0, 7, 7};
    t.form.minMarks[MarkCapacity] = {0, 8, 8};

    markExtremes(t.form);
    EXPECT_EQ(2u, countOf(t.Graph.ops, OpKind::Circle));  // still drawn
    EXPECT_EQ(9999, t.form.maxMarkCount);
    EXPECT_EQ(9999, t.form.minMarkCount);
    EXPECT_EQ(7, t.form.maxMarks[MarkCapacity][1]);
    EXPECT_EQ(8, t.form.minMarks[MarkCapacity][1]);
    EXPECT_EQ(0, t.form.maxMarks[MarkRows - 1][1]);  // the last row is never used
    EXPECT_EQ(0, t.form.minMarks[MarkRows - 1][1]);

    t.form.maxMarkCount = 0;  // a reset, as the handlers do it
    t.form.minMarkCount = 0;
    markExtremes(t.form);
    expectTrail({{2, 4}}, t.form.maxMarks, t.form.maxMarkCount);
    expectTrail({{0, 0}}, t.form.minMarks, t.form.minMarkCount);
}

TEST(MarkExtremes, RepeatedPlotsAppendTheSamePointAgain)
{
    MarkerForm t(0.5, -1, 2, "-2", " 3");
    plotCurve(t.form);
    plotCurve(t.form);
    expectTrail({{-2, 6}, {-2, 6}}, t.form.maxMarks, t.form.maxMarkCount);
    expectTrail({{1, 1.5}, {1, 1.5}}, t.form.minMarks, t.form.minMarkCount);
}

// The kept points of the next background take the fill the markers left,
// unless the band sets its own.
TEST(MarkExtremes, TheNextBackgroundsKeptPointsInheritTheMarkersFill)
{
    struct FillCase {
        const char* name;
        std::int16_t showMax, showMin;
        bool band;
        Rgb fill;
    };
    // clang-format off
    const FillCase cases[] = {
        {"both steps ran", 1, 1, false, Green},
        {"only the minimum step ran", 0, 1, false, Green},
        {"only the maximum step ran", 1, 0, false, Red},
        {"the band was drawn", 1, 1, true, {235, 235, 255}},
    };
    // clang-format on
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        MarkerForm t(-1, 0, 3, "-1", " 2");
        t.maxMinCheck[0].value = c.showMax;
        t.maxMinCheck[1].value = c.showMin;
        t.dispRangeCheck.value = c.band ? 1 : 0;
        plotCurve(t.form);
        t.Graph.clear();
        drawBackground(t.form);

        const Ops kept = ofKind(t.Graph.ops, OpKind::Circle);
        ASSERT_EQ(static_cast<std::size_t>(c.showMax + c.showMin), kept.size());
        for (const Op& op : kept) {
            EXPECT_EQ(0, op.settings.fillStyle);
            EXPECT_EQ(c.fill, op.settings.fillColor);
            EXPECT_EQ((Rgb{100, 100, 100}), op.settings.foreColor);
            EXPECT_EQ(2, op.settings.drawStyle);
            EXPECT_EQ(1, op.settings.drawWidth);
        }
    }
}

TEST(FindExtremes, SearchTheEndsAndAVertexInsideTheClosedDomain)
{
    struct SearchCase {
        const char* name;
        const char* x0;
        const char* x1;
        double yL, yR, yv, xv;
        bool hasVertex;
        double minimum, maximum;
    };
    // clang-format off
    const SearchCase cases[] = {
        {"vertex inside", "-1", " 1", 3, 5, -2, 0, true, -2, 5},
        {"vertex on the left end counts", "-1", " 1", 3, 5, -2, -1, true, -2, 5},
        {"vertex on the right end counts", "-1", " 1", 3, 5, 9, 1, true, 3, 9},
        {"vertex just outside", "-1", " 1", 3, 5, -2, 1.0000000000000002, true, 3, 5},
        {"reversed domain", " 1", "-1", 3, 5, -2, 0, true, 3, 5},
        {"no vertex", "-1", " 1", 3, 5, -2, 0, false, 3, 5},
        {"equal ends", "-1", " 1", 4, 4, 4, 0, true, 4, 4},
        // A value that is no number takes no part; NaN when none is left.
        {"the left end is no number", "-1", " 1", NaN, 5, 7, 0, true, 5, 7},
        {"both ends are no number", "-1e400", "1e400", NaN, NaN, 2, 0, true, 2, 2},
        {"the vertex is no number", "-1", " 1", 3, 5, NaN, 0, true, 3, 5},
        {"nothing is a number", "-1", " 1", NaN, NaN, NaN, 0, true, NaN, NaN},
        {"no number and no vertex", "-1", " 1", NaN, NaN, 2, 0, false, NaN, NaN},
    };
    // clang-format on
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm t;
        t.rangeText[0].text = c.x0;
        t.rangeText[1].text = c.x1;
        const auto expectSame = [](double expected, double actual) {
            if (std::isnan(expected))
                EXPECT_TRUE(std::isnan(actual)) << actual;
            else
                EXPECT_EQ(expected, actual);
        };
        expectSame(c.minimum, findMinimum(t.form, c.yL, c.yR, c.yv, c.xv, c.hasVertex));
        expectSame(c.maximum, findMaximum(t.form, c.yL, c.yR, c.yv, c.xv, c.hasVertex));
    }
}

}  // namespace
