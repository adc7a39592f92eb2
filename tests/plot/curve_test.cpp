// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include "opqueries.h"
#include "testform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr Rgb PlainColor{0, 0, 200};
constexpr Rgb InsideColor{0, 0, 255};
constexpr Rgb OutsideColor{180, 180, 200};
constexpr float GraphToSurface = 343;  // -gridUnit on the window's surface

// The curve's segments: the frame is drawn at width 1, the curve at 2.
Ops curveOf(const TestForm& t) { return linesOfWidth(t.Graph.ops, 2); }

// The number of pieces: runs of segments each starting where the one before
// ended.
int piecesOf(const Ops& segments)
{
    int pieces = 0;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (i == 0 || segments[i].x1 != segments[i - 1].x2 || segments[i].y1 != segments[i - 1].y2)
            ++pieces;
    }
    return pieces;
}

// Graph x of a surface x on the window's surface.
double graphX(float surfaceX) { return surfaceX / GraphToSurface; }

TEST(PlotCurve, SampleCountAndLastSampleFollowTheDensity)
{
    struct DensityCase {
        int v;
        int samples;
        double last;
    };
    const DensityCase cases[] = {
        {1, 81, -10},
        {2, 161, -10},
        {3, 240, -9.91666666666667},
        {4, 321, -10},
        {5, 400, -9.950000000000015},
        {6, 481, -9.999999999999988},
        {7, 560, -9.96428571428576},
        {8, 641, -10},
        {9, 720, -9.972222222222285},
        {10, 800, -9.975000000000149},
    };
    for (const DensityCase& c : cases) {
        SCOPED_TRACE("density " + std::to_string(c.v));
        TestForm t;
        t.setCoefficients(0, 0, 0);  // y = 0 is visible at every sample
        t.densityBar.value = c.v;
        plotCurve(t.form);

        const Ops curve = curveOf(t);
        ASSERT_EQ(static_cast<std::size_t>(c.samples - 1), curve.size());
        EXPECT_EQ(1, piecesOf(curve));
        EXPECT_EQ(3430.0f, curve.front().x1);
        EXPECT_FLOAT_EQ(static_cast<float>(c.last * GraphToSurface), curve.back().x2);
    }
}

TEST(PlotCurve, JoinsOnlyConsecutiveSamplesInsideTheWindow)
{
    struct ShapeCase {
        const char* name;
        double a, b, c;
        int v;
        std::size_t segments;
        int pieces;
    };
    const ShapeCase cases[] = {
        {"y = x^2", 1, 0, 0, 5, 126, 1},
        {"y = x", 0, 1, 0, 4, 320, 1},
        {"y = 2x", 0, 2, 0, 4, 160, 1},
        {"y = 10 on the edge", 0, 0, 10, 5, 399, 1},
        {"y = -10 on the edge", 0, 0, -10, 5, 399, 1},
        {"y = 10.0001 above the grid", 0, 0, 10.0001, 5, 0, 0},
        {"y = -10.5 below the grid", 0, 0, -10.5, 5, 0, 0},
        {"leaves and re-enters", -0.2, 0, 12, 5, 271, 2},
        {"a single visible sample", 10000, 0, 0, 4, 0, 0},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm t;
        t.setCoefficients(c.a, c.b, c.c);
        t.densityBar.value = c.v;
        plotCurve(t.form);
        const Ops curve = curveOf(t);
        EXPECT_EQ(c.segments, curve.size());
        EXPECT_EQ(c.pieces, piecesOf(curve));
        for (const Op& segment : curve) {
            // Each end is a sample inside the window, mapped as (-x·u, y·u).
            for (float sx : {segment.x1, segment.x2})
                EXPECT_LE(std::fabs(sx), 3430.0f);
            for (float sy : {segment.y1, segment.y2})
                EXPECT_LE(std::fabs(sy), 3430.0f);
            // Nothing bridges the gap of a curve that leaves the window.
            if (c.pieces == 2) {
                EXPECT_EQ(segment.x1 > 0, segment.x2 > 0) << segment;
            }
        }
    }
}

TEST(PlotCurve, ParabolaPieceEndsAtItsOutermostVisibleSamples)
{
    TestForm t;
    t.setCoefficients(1, 0, 0);
    plotCurve(t.form);
    const Ops curve = curveOf(t);
    ASSERT_EQ(126u, curve.size());  // 127 samples from x ≈ 3.15 to x ≈ -3.15
    EXPECT_NEAR(3.15 * GraphToSurface, curve.front().x1, 0.01);
    EXPECT_NEAR(-9.9225 * GraphToSurface, curve.front().y1, 0.01);
    EXPECT_NEAR(-3.15 * GraphToSurface, curve.back().x2, 0.01);
    EXPECT_NEAR(-9.9225 * GraphToSurface, curve.back().y2, 0.01);
}

TEST(PlotCurve, ColoursByTheDomainWhileItIsInForce)
{
    struct ColourCase {
        const char* name;
        std::int16_t rangeEnable;
        const char* x0;
        const char* x1;
        int v;
    };
    const ColourCase cases[] = {
        {"not in force", 0, "-5", " 5", 4},   {"not in force, reversed texts", 0, " 5", "-5", 4},
        {"start domain", 1, "-5", " 5", 4},   {"reversed", 1, " 5", "-5", 5},
        {"a single point", 1, " 5", " 5", 4}, {"beyond the grid", 1, "-15", " 15", 4},
    };
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm t;
        t.setCoefficients(0, 0, 0);
        t.rangeEnableCheck.value = c.rangeEnable;
        t.rangeText[0].text = c.x0;
        t.rangeText[1].text = c.x1;
        t.densityBar.value = c.v;
        plotCurve(t.form);

        const Ops curve = curveOf(t);
        ASSERT_FALSE(curve.empty());
        const double x0 = std::stod(c.x0);
        const double x1 = std::stod(c.x1);
        int strong = 0;
        for (const Op& segment : curve) {
            // A segment takes the colour of its left end, the newer sample.
            const double left = graphX(segment.x2);
            const Rgb expected = c.rangeEnable == 0           ? PlainColor
                                 : (x0 <= left && left <= x1) ? InsideColor
                                                              : OutsideColor;
            ASSERT_EQ(expected, segment.settings.foreColor) << segment;
            strong += segment.settings.foreColor == InsideColor;
        }
        if (std::string(c.name) == "a single point") {
            EXPECT_EQ(1, strong);
        }
    }
}

TEST(PlotCurve, KeepPreviousModeOnlyAtExactlyOne)
{
    for (std::int16_t remainOld : {0, 1, 2}) {
        SCOPED_TRACE("remainOldCheck " + std::to_string(remainOld));
        TestForm t;
        t.setCoefficients(1, 0, 0);
        t.remainOldCheck.value = remainOld;
        t.form.gridUnit = -343;  // from an earlier background
        t.form.maxMarks[1] = {0, 1, 1};
        t.form.maxMarkCount = 1;
        plotCurve(t.form);

        const bool background = remainOld != 1;
        EXPECT_EQ(background ? 1u : 0u, countOf(t.Graph.ops, OpKind::Cls));
        EXPECT_EQ(background ? 1u : 0u, countOf(t.Graph.ops, OpKind::Circle));  // the kept point
        EXPECT_EQ(126u, curveOf(t).size());
    }
}

TEST(PlotCurve, PenDuringAndAfterThePlot)
{
    struct ShowCase {
        std::int16_t showMax;
        std::int16_t showMin;
        std::size_t red;
        std::size_t green;
    };
    // y = x^2 over [-5, 5]: the maximum at both ends, the minimum at the vertex.
    const ShowCase cases[] = {{0, 0, 0, 0}, {1, 0, 2, 0}, {0, 1, 0, 1}, {1, 1, 2, 1}, {2, 0, 2, 0}};
    for (const ShowCase& c : cases) {
        SCOPED_TRACE("show boxes " + std::to_string(c.showMax) + ", " + std::to_string(c.showMin));
        TestForm t;
        t.setCoefficients(1, 0, 0);
        t.rangeEnableCheck.value = 1;
        t.maxMinCheck[0].value = c.showMax;
        t.maxMinCheck[1].value = c.showMin;
        t.remainMaxMinCheck[0].value = 0;
        t.remainMaxMinCheck[1].value = 0;
        plotCurve(t.form);

        const Ops afterFrame = afterLastCls(t.Graph.ops);
        std::size_t red = 0, green = 0;
        for (const Op& op : afterFrame) {
            if (op.kind == OpKind::Line && op.settings.drawWidth == 2) {
                EXPECT_EQ(0, op.settings.drawStyle);
            }
            if (op.kind != OpKind::Circle)
                continue;
            // Markers are drawn with the curve's pen style and width.
            EXPECT_EQ(0, op.settings.drawStyle);
            EXPECT_EQ(2, op.settings.drawWidth);
            red += op.settings.fillColor == Rgb{230, 0, 0};
            green += op.settings.fillColor == Rgb{0, 180, 0};
        }
        EXPECT_EQ(c.red, red);
        EXPECT_EQ(c.green, green);
        EXPECT_EQ(c.red > 0 ? 1 : 0, t.form.maxMarkCount);
        EXPECT_EQ(c.green > 0 ? 1 : 0, t.form.minMarkCount);
        // The surface is shown once, after the markers; then the width is 1.
        EXPECT_EQ(1u, countOf(t.Graph.ops, OpKind::Refresh));
        EXPECT_EQ(OpKind::Refresh, t.Graph.ops.back().kind);
        EXPECT_EQ(1, t.Graph.settings().drawWidth);
        EXPECT_EQ(0, t.Graph.settings().drawStyle);
    }
}

TEST(PlotCurve, KeepsRunningWithValuesBeyondRange)
{
    TestForm t;
    t.setCoefficients(1e300, -1e308, 1e308);
    t.rangeEnableCheck.value = 1;
    t.dispRangeCheck.value = 1;
    t.rangeText[0].text = "-1e308";
    t.rangeText[1].text = " 1e999";
    t.maxMinCheck[0].value = 1;
    t.maxMinCheck[1].value = 1;
    plotCurve(t.form);
    plotCurve(t.form);
    EXPECT_EQ(OpKind::Refresh, t.Graph.ops.back().kind);
    EXPECT_EQ(1, t.Graph.settings().drawWidth);
    EXPECT_EQ(2, t.form.maxMarkCount);
    EXPECT_EQ(2, t.form.minMarkCount);
}

}  // namespace
