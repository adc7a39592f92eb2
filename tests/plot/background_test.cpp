// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/background.h"

#include "opqueries.h"
#include "testform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

constexpr Rgb AxisColor{100, 100, 100};
constexpr Rgb BandColor{235, 235, 255};
constexpr std::int16_t Solid = 0;
constexpr std::int16_t Dotted = 2;

Op line(float x1, float y1, float x2, float y2, SurfaceSettings settings)
{
    return Op{OpKind::Line, x1, y1, x2, y2, settings, {}};
}

// The axes and the dotted grid for the grid unit u, drawn with the fill the
// surface already holds.
Ops expectedFrame(std::int16_t u, SurfaceSettings before)
{
    SurfaceSettings axis = before;
    axis.foreColor = AxisColor;
    axis.drawStyle = Solid;
    SurfaceSettings grid = axis;
    grid.drawStyle = Dotted;
    const auto edge = static_cast<std::int16_t>(10 * u);
    const auto minusEdge = static_cast<std::int16_t>(-10 * u);
    Ops ops = {line(0, edge, 0, static_cast<std::int16_t>(-edge), axis),
               line(edge, 0, static_cast<std::int16_t>(-edge), 0, axis)};
    for (int i = -9; i <= 9; ++i) {
        const auto t = static_cast<std::int16_t>(i * u);
        ops.push_back(line(t, edge, t, minusEdge, grid));
        ops.push_back(line(edge, t, minusEdge, t, grid));
    }
    return ops;
}

TEST(DrawBackground, ClearsCentresAndDrawsAxesThenGridAtStart)
{
    TestForm t;
    drawBackground(t.form);

    EXPECT_EQ(-343, t.form.gridUnit);  // round(-3772.5 / 11)
    const Ops& ops = t.Graph.ops;
    ASSERT_EQ(41u, ops.size());
    EXPECT_EQ(OpKind::Cls, ops[0].kind);
    EXPECT_EQ(expectedFrame(-343, SurfaceSettings{}), opsFrom(ops, 1));
    for (const Op& op : opsFrom(ops, 1)) {
        EXPECT_EQ(-3772.5f, op.frame.left);
        EXPECT_EQ(-3757.5f, op.frame.top);
        EXPECT_EQ(RecordingSurface::WindowWidth, op.frame.width);
        EXPECT_EQ(RecordingSurface::WindowHeight, op.frame.height);
    }
    // Neither Refresh nor the pen width belong to the background.
    EXPECT_EQ(0u, countOf(ops, OpKind::Refresh));
    EXPECT_EQ(1, t.Graph.settings().drawWidth);
}

TEST(DrawBackground, GridUnitIsTheLeftEdgeOverElevenRoundedHalfToEven)
{
    struct UnitCase {
        float width;
        std::int16_t unit;
    };
    const UnitCase cases[] = {
        {7545, -343},    {7535, -342},  // -342.5
        {7557, -344},                   // -343.5
        {33, -2},                       // -1.5
        {55, -2},                       // -2.5
        {12, -1},        {11, 0},       // -0.5: the frame collapses into the centre
        {72083, -3276},                 // -3276.5, the widest surface whose products fit in 16 bits
        {100000, -3276},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        TestForm t;
        RecordingSurface graph(c.width, 500);
        t.form.controls.Graph = &graph;
        drawBackground(t.form);
        ASSERT_EQ(c.unit, t.form.gridUnit);
        EXPECT_EQ(-c.width / 2, graph.ScaleLeft());
        EXPECT_EQ(-250.0f, graph.ScaleTop());
        // The 16-bit products 10·u and i·u never wrap.
        EXPECT_EQ(expectedFrame(c.unit, SurfaceSettings{}), opsFrom(graph.ops, 1));
        EXPECT_EQ(10.0f * c.unit, graph.ops[1].y1);
    }
}

TEST(DrawBackground, BandOnlyWhenTheDomainIsInForceAndShown)
{
    struct BandCase {
        const char* name;
        std::int16_t rangeEnable;
        std::int16_t dispRange;
        const char* x0;
        const char* x1;
        bool band;
        float left, right;  // surface x of the band's two sides, in drawing order
    };
    const BandCase cases[] = {
        {"both unticked", 0, 0, "-5", " 5", false, 0, 0},
        {"domain in force, not shown", 1, 0, "-5", " 5", false, 0, 0},
        {"shown, not in force", 0, 1, "-5", " 5", false, 0, 0},
        {"start domain", 1, 1, "-5", " 5", true, -1715, 1715},
        {"reversed domain", 1, 1, " 5", "-5", true, 1715, -1715},
        {"wider than the grid", 1, 1, "-15", " 15", true, -5145, 5145},
        {"ends without numbers", 1, 1, "abc", " 2", true, 0, 686},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm t;
        t.rangeEnableCheck.value = c.rangeEnable;
        t.dispRangeCheck.value = c.dispRange;
        t.rangeText[0].text = c.x0;
        t.rangeText[1].text = c.x1;
        drawBackground(t.form);

        const Ops& ops = t.Graph.ops;
        const Ops boxes = ofKind(ops, OpKind::Box);
        if (!c.band) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        SurfaceSettings band;
        band.foreColor = BandColor;
        band.drawStyle = Solid;
        band.fillStyle = Solid;
        band.fillColor = BandColor;
        // The band comes right after the clear, under the axes and the grid,
        // the full height of the grid between the two ends.
        ASSERT_EQ(42u, ops.size());
        EXPECT_EQ((Op{OpKind::Box, c.left, -3430, c.right, 3430, band, {}}), ops[1]);
        EXPECT_EQ(expectedFrame(-343, band), opsFrom(ops, 2));
    }
}

TEST(DrawBackground, KeptPointsMaximaFirstEachInRecordingOrder)
{
    struct KeepCase {
        std::int16_t keepMax;
        std::int16_t keepMin;
    };
    const KeepCase cases[] = {{2, 2}, {1, 1}, {1, 0}, {0, 2}, {0, 0}};
    for (bool band : {false, true}) {
        for (const KeepCase& c : cases) {
            SCOPED_TRACE("keep boxes " + std::to_string(c.keepMax) + ", "
                         + std::to_string(c.keepMin) + (band ? ", band" : ""));
            TestForm t;
            t.rangeEnableCheck.value = band ? 1 : 0;
            t.dispRangeCheck.value = band ? 1 : 0;
            t.remainMaxMinCheck[0].value = c.keepMax;
            t.remainMaxMinCheck[1].value = c.keepMin;
            t.form.maxMarks[1] = {0, 1, 2};
            t.form.maxMarks[2] = {0, -3, 10.5};  // in the margin above the grid
            t.form.maxMarks[3] = {0, 4, 4};      // beyond the count: not drawn
            t.form.maxMarkCount = 2;
            t.form.minMarks[1] = {0, 0.5, -4};
            t.form.minMarkCount = 1;
            // The fill a marker step left on the surface.
            t.Graph.setFillStyle(Solid);
            t.Graph.setFillColor({0, 180, 0});

            drawBackground(t.form);

            SurfaceSettings kept;
            kept.foreColor = AxisColor;
            kept.drawStyle = Dotted;
            kept.fillStyle = Solid;
            kept.fillColor = band ? BandColor : Rgb{0, 180, 0};
            const float r = 34.3f;
            Ops expected;
            if (c.keepMax != 0) {
                expected.push_back({OpKind::Circle, 343, -686, r, 0, kept, {}});
                expected.push_back({OpKind::Circle, -1029, -3601.5f, r, 0, kept, {}});
            }
            if (c.keepMin != 0)
                expected.push_back({OpKind::Circle, 171.5f, 1372, r, 0, kept, {}});
            const Ops& ops = t.Graph.ops;
            const std::size_t frameEnd = band ? 42 : 41;
            ASSERT_EQ(frameEnd + expected.size(), ops.size());
            EXPECT_EQ(expected, opsFrom(ops, frameEnd));
        }
    }
}

}  // namespace
