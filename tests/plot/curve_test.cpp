// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include "fakewindow.h"
#include "opqueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr Rgb PlainColor{0, 0, 200};
constexpr Rgb InsideColor{0, 0, 255};
constexpr Rgb OutsideColor{180, 180, 200};
constexpr float GraphToSurface = 343;  // -gridUnit on the window's surface

// The curve's segments: the frame is drawn at width 1, the curve at 2.
Ops curveOf(const FakeWindow& t) { return linesOfWidth(t.surface.ops, 2); }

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

// What would stay off the window: the drawing after the last repaint.
Ops drawnAfterTheLastRepaint(const Ops& ops)
{
    const auto repaint = std::find_if(ops.rbegin(), ops.rend(),
                                      [](const Op& op) { return op.kind == OpKind::Repaint; });
    return Ops(repaint.base(), ops.end());
}

// The graph x of a surface x on the window's surface.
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
        FakeWindow t;
        t.setCoefficients(0, 0, 0);  // y = 0 is visible at every sample
        t.densitySlider.position = c.v;
        plotCurve(t.state, t.plot);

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
        FakeWindow t;
        t.setCoefficients(c.a, c.b, c.c);
        t.densitySlider.position = c.v;
        plotCurve(t.state, t.plot);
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
    FakeWindow t;
    t.setCoefficients(1, 0, 0);
    plotCurve(t.state, t.plot);
    const Ops curve = curveOf(t);
    ASSERT_EQ(126u, curve.size());  // 127 samples from x ≈ 3.15 to x ≈ -3.15
    EXPECT_NEAR(3.15 * GraphToSurface, curve.front().x1, 0.01);
    EXPECT_NEAR(-9.9225 * GraphToSurface, curve.front().y1, 0.01);
    EXPECT_NEAR(-3.15 * GraphToSurface, curve.back().x2, 0.01);
    EXPECT_NEAR(-9.9225 * GraphToSurface, curve.back().y2, 0.01);
}

TEST(PlotCurve, ColorsByTheDomainWhileItIsInForce)
{
    struct ColorCase {
        const char* name;
        bool inForce;
        const char* x0;
        const char* x1;
        int v;
    };
    // clang-format off
    const ColorCase cases[] = {
        {"not in force", false, "-5", " 5", 4},
        {"not in force, reversed texts", false, " 5", "-5", 4},
        {"start domain", true, "-5", " 5", 4},
        {"reversed", true, " 5", "-5", 5},
        {"a single point", true, " 5", " 5", 4},
        {"beyond the grid", true, "-15", " 15", 4},
    };
    // clang-format on
    for (const ColorCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow t;
        t.setCoefficients(0, 0, 0);
        t.domainInForceCheck.state = c.inForce ? CheckState::Checked : CheckState::Unchecked;
        t.domainEndBoxes[0].contents = c.x0;
        t.domainEndBoxes[1].contents = c.x1;
        t.densitySlider.position = c.v;
        plotCurve(t.state, t.plot);

        const Ops curve = curveOf(t);
        ASSERT_FALSE(curve.empty());
        const double x0 = std::stod(c.x0);
        const double x1 = std::stod(c.x1);
        int strong = 0;
        for (const Op& segment : curve) {
            // A segment takes the color of its left end, the newer sample.
            const double left = graphX(segment.x2);
            const Rgb expected = !c.inForce                   ? PlainColor
                                 : (x0 <= left && left <= x1) ? InsideColor
                                                              : OutsideColor;
            ASSERT_EQ(expected, segment.settings.penColor) << segment;
            strong += segment.settings.penColor == InsideColor;
        }
        if (std::string(c.name) == "a single point") {
            EXPECT_EQ(1, strong);
        }
    }
}

TEST(PlotCurve, KeepsEarlierCurvesOnlyWhileTheBoxIsTicked)
{
    for (CheckState keep :
         {CheckState::Unchecked, CheckState::Checked, CheckState::PartiallyChecked}) {
        SCOPED_TRACE("keep-curves box " + std::to_string(int(keep)));
        FakeWindow t;
        t.setCoefficients(1, 0, 0);
        t.keepCurvesCheck.state = keep;
        t.plot.mapping.gridUnit = -343;  // from an earlier background
        t.plot.trails.maximum.record({1, 1});
        plotCurve(t.state, t.plot);

        const bool background = keep != CheckState::Checked;
        EXPECT_EQ(background ? 1u : 0u, countOf(t.surface.ops, OpKind::Clear));
        EXPECT_EQ(background ? 1u : 0u, countOf(t.surface.ops, OpKind::Circle));  // the kept point
        EXPECT_EQ(126u, curveOf(t).size());
    }
}

TEST(PlotCurve, PenDuringAndAfterThePlot)
{
    struct ShowCase {
        CheckState showMax;
        CheckState showMin;
        std::size_t red;
        std::size_t green;
    };
    constexpr CheckState Off = CheckState::Unchecked;
    constexpr CheckState On = CheckState::Checked;
    // y = x^2 over [-5, 5]: the maximum at both ends, the minimum at the vertex.
    const ShowCase cases[] = {{Off, Off, 0, 0},
                              {On, Off, 2, 0},
                              {Off, On, 0, 1},
                              {On, On, 2, 1},
                              {CheckState::PartiallyChecked, Off, 2, 0}};
    for (const ShowCase& c : cases) {
        SCOPED_TRACE("show boxes " + std::to_string(int(c.showMax)) + ", "
                     + std::to_string(int(c.showMin)));
        FakeWindow t;
        t.setCoefficients(1, 0, 0);
        t.domainInForceCheck.state = CheckState::Checked;
        t.showExtremeChecks[index(ExtremeBox::Maximum)].state = c.showMax;
        t.showExtremeChecks[index(ExtremeBox::Minimum)].state = c.showMin;
        t.keepTrailChecks[0].state = CheckState::Unchecked;
        t.keepTrailChecks[1].state = CheckState::Unchecked;
        plotCurve(t.state, t.plot);

        const Ops afterFrame = afterLastClear(t.surface.ops);
        std::size_t red = 0, green = 0;
        for (const Op& op : afterFrame) {
            if (op.kind == OpKind::Line && op.settings.penWidth == 2) {
                EXPECT_EQ(PenStyle::Solid, op.settings.penStyle);
            }
            if (op.kind != OpKind::Circle)
                continue;
            // Markers are drawn with the curve's pen style and width.
            EXPECT_EQ(PenStyle::Solid, op.settings.penStyle);
            EXPECT_EQ(2, op.settings.penWidth);
            red += op.settings.fillColor == Rgb{230, 0, 0};
            green += op.settings.fillColor == Rgb{0, 180, 0};
        }
        EXPECT_EQ(c.red, red);
        EXPECT_EQ(c.green, green);
        EXPECT_EQ(c.red > 0 ? 1u : 0u, t.plot.trails.maximum.points().size());
        EXPECT_EQ(c.green > 0 ? 1u : 0u, t.plot.trails.minimum.points().size());
        // The window is shown the whole plot, markers included, once: nothing
        // is drawn after its one repaint. The pen is left at width 1.
        EXPECT_EQ(1u, countOf(t.surface.ops, OpKind::Repaint));
        EXPECT_EQ(Ops{}, drawnAfterTheLastRepaint(t.surface.ops));
        EXPECT_EQ(1, t.surface.settings().penWidth);
        EXPECT_EQ(PenStyle::Solid, t.surface.settings().penStyle);
    }
}

TEST(PlotCurve, KeepsRunningWithValuesBeyondRange)
{
    FakeWindow t;
    t.setCoefficients(1e300, -1e308, 1e308);
    t.domainInForceCheck.state = CheckState::Checked;
    t.showDomainCheck.state = CheckState::Checked;
    t.domainEndBoxes[0].contents = "-1e308";
    t.domainEndBoxes[1].contents = " 1e999";
    t.showExtremeChecks[0].state = CheckState::Checked;
    t.showExtremeChecks[1].state = CheckState::Checked;
    plotCurve(t.state, t.plot);
    plotCurve(t.state, t.plot);
    EXPECT_EQ(Ops{}, drawnAfterTheLastRepaint(t.surface.ops));
    EXPECT_EQ(1, t.surface.settings().penWidth);
    // Both ends give +∞ and the vertex no number: neither extreme exists, so
    // neither trail records anything.
    EXPECT_TRUE(t.plot.trails.maximum.points().empty());
    EXPECT_TRUE(t.plot.trails.minimum.points().empty());
}

}  // namespace
