// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/background.h"

#include "fakewindow.h"
#include "opqueries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

namespace {

constexpr Rgb AxisColor{100, 100, 100};
constexpr Rgb BandColor{235, 235, 255};

Op line(float x1, float y1, float x2, float y2, SurfaceSettings settings)
{
    return Op{OpKind::Line, x1, y1, x2, y2, settings, {}};
}

// The axes and the dotted grid for the grid unit u, drawn with the fill the
// surface already holds.
Ops expectedFrame(int u, SurfaceSettings before)
{
    SurfaceSettings axis = before;
    axis.penColor = AxisColor;
    axis.penStyle = PenStyle::Solid;
    SurfaceSettings grid = axis;
    grid.penStyle = PenStyle::Dotted;
    const auto edge = static_cast<float>(10 * u);
    Ops ops = {line(0, edge, 0, -edge, axis), line(edge, 0, -edge, 0, axis)};
    for (int i = -9; i <= 9; ++i) {
        const auto t = static_cast<float>(i * u);
        ops.push_back(line(t, edge, t, -edge, grid));
        ops.push_back(line(edge, t, -edge, t, grid));
    }
    return ops;
}

// The shapes in an order of their own: the axes and grid lines share one
// color, so the order in which they cross and overlap leaves the same
// pixels.
Ops inAnyOrder(Ops ops)
{
    const auto key = [](const Op& op) {
        const SurfaceSettings& s = op.settings;
        return std::tuple(op.kind, op.x1, op.y1, op.x2, op.y2, s.penColor.r, s.penColor.g,
                          s.penColor.b, s.penStyle, s.penWidth, s.filled, s.fillColor.r,
                          s.fillColor.g, s.fillColor.b);
    };
    std::sort(ops.begin(), ops.end(), [&](const Op& a, const Op& b) { return key(a) < key(b); });
    return ops;
}

TEST(DrawBackground, ClearsCentersAndDrawsTheAxesAndTheGridAtStart)
{
    FakeWindow t;
    drawBackground(t.state, t.plot);

    EXPECT_EQ(-343, t.plot.mapping.gridUnit);  // round(-3772.5 / 11)
    const Ops& ops = t.surface.ops;
    ASSERT_EQ(41u, ops.size());
    // The clear comes first, or it would wipe what was drawn; the axes and
    // the grid may come in any order.
    EXPECT_EQ(OpKind::Clear, ops[0].kind);
    EXPECT_EQ(inAnyOrder(expectedFrame(-343, SurfaceSettings{})), inAnyOrder(opsFrom(ops, 1)));
    for (const Op& op : opsFrom(ops, 1)) {
        EXPECT_EQ(-3772.5f, op.frame.left);
        EXPECT_EQ(-3757.5f, op.frame.top);
        EXPECT_EQ(RecordingSurface::WindowWidth, op.frame.width);
        EXPECT_EQ(RecordingSurface::WindowHeight, op.frame.height);
    }
    // Neither the repaint nor the pen width belong to the background.
    EXPECT_EQ(0u, countOf(ops, OpKind::Repaint));
    EXPECT_EQ(1, t.surface.settings().penWidth);
}

TEST(DrawBackground, GridUnitIsTheLeftEdgeOverElevenRoundedHalfToEven)
{
    struct UnitCase {
        float width;
        int unit;
    };
    const UnitCase cases[] = {
        {7545, -343},    {7535, -342},  // -342.5
        {7557, -344},                   // -343.5
        {33, -2},                       // -1.5
        {55, -2},                       // -2.5
        {12, -1},        {11, 0},       // -0.5: the frame collapses into the center
        {72083, -3276},                 // -3276.5, the smallest unit
        {100000, -3276},
    };
    for (const UnitCase& c : cases) {
        SCOPED_TRACE("width " + std::to_string(c.width));
        FakeWindow t;
        RecordingSurface graph(c.width, 500);
        t.plot.surface = &graph;
        drawBackground(t.state, t.plot);
        ASSERT_EQ(c.unit, t.plot.mapping.gridUnit);
        EXPECT_EQ(-c.width / 2, graph.frame().left);
        EXPECT_EQ(-250.0f, graph.frame().top);
        // The frame is drawn at the products 10·u and i·u.
        EXPECT_EQ(inAnyOrder(expectedFrame(c.unit, SurfaceSettings{})),
                  inAnyOrder(opsFrom(graph.ops, 1)));
    }
}

TEST(DrawBackground, BandOnlyWhenTheDomainIsInForceAndShown)
{
    struct BandCase {
        const char* name;
        bool inForce;
        bool shown;
        const char* x0;
        const char* x1;
        bool band;
        float left, right;  // surface x of the band's two sides, in drawing order
    };
    const BandCase cases[] = {
        {"both unticked", false, false, "-5", " 5", false, 0, 0},
        {"domain in force, not shown", true, false, "-5", " 5", false, 0, 0},
        {"shown, not in force", false, true, "-5", " 5", false, 0, 0},
        {"start domain", true, true, "-5", " 5", true, -1715, 1715},
        {"reversed domain", true, true, " 5", "-5", true, 1715, -1715},
        {"wider than the grid", true, true, "-15", " 15", true, -5145, 5145},
        {"ends without numbers", true, true, "abc", " 2", true, 0, 686},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow t;
        t.domainInForceCheck.state = c.inForce ? CheckState::Checked : CheckState::Unchecked;
        t.showDomainCheck.state = c.shown ? CheckState::Checked : CheckState::Unchecked;
        t.domainEndBoxes[0].contents = c.x0;
        t.domainEndBoxes[1].contents = c.x1;
        drawBackground(t.state, t.plot);

        const Ops& ops = t.surface.ops;
        const Ops boxes = ofKind(ops, OpKind::Box);
        if (!c.band) {
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        SurfaceSettings band;
        band.penColor = BandColor;
        band.penStyle = PenStyle::Solid;
        band.filled = true;
        band.fillColor = BandColor;
        // The band comes right after the clear, under the axes and the grid,
        // the full height of the grid between the two ends.
        ASSERT_EQ(42u, ops.size());
        EXPECT_EQ((Op{OpKind::Box, c.left, -3430, c.right, 3430, band, {}}), ops[1]);
        EXPECT_EQ(inAnyOrder(expectedFrame(-343, band)), inAnyOrder(opsFrom(ops, 2)));
    }
}

TEST(DrawBackground, KeptPointsMaximaFirstEachInRecordingOrder)
{
    struct KeepCase {
        CheckState keepMax;
        CheckState keepMin;
    };
    constexpr CheckState Off = CheckState::Unchecked;
    constexpr CheckState On = CheckState::Checked;
    constexpr CheckState Gray = CheckState::PartiallyChecked;
    const KeepCase cases[] = {{Gray, Gray}, {On, On}, {On, Off}, {Off, Gray}, {Off, Off}};
    for (bool band : {false, true}) {
        for (const KeepCase& c : cases) {
            SCOPED_TRACE("keep boxes " + std::to_string(int(c.keepMax)) + ", "
                         + std::to_string(int(c.keepMin)) + (band ? ", band" : ""));
            FakeWindow t;
            t.domainInForceCheck.state = band ? On : Off;
            t.showDomainCheck.state = band ? On : Off;
            t.keepTrailChecks[index(ExtremeBox::Maximum)].state = c.keepMax;
            t.keepTrailChecks[index(ExtremeBox::Minimum)].state = c.keepMin;
            for (int i = 0; i < 3; ++i)
                t.plot.trails.maximum.record({4, 4});  // cleared: not drawn
            t.plot.trails.maximum.clear();
            t.plot.trails.maximum.record({1, 2});
            t.plot.trails.maximum.record({-3, 10.5});  // in the margin above the grid
            t.plot.trails.minimum.record({0.5, -4});
            // The fill a marker step left on the surface.
            t.surface.setFilled(true);
            t.surface.setFillColor({0, 180, 0});

            drawBackground(t.state, t.plot);

            SurfaceSettings kept;
            kept.penColor = AxisColor;
            kept.penStyle = PenStyle::Dotted;
            kept.filled = true;
            kept.fillColor = band ? BandColor : Rgb{0, 180, 0};
            const float r = 34.3f;
            Ops expected;
            if (c.keepMax != Off) {
                expected.push_back({OpKind::Circle, 343, -686, r, 0, kept, {}});
                expected.push_back({OpKind::Circle, -1029, -3601.5f, r, 0, kept, {}});
            }
            if (c.keepMin != Off)
                expected.push_back({OpKind::Circle, 171.5f, 1372, r, 0, kept, {}});
            const Ops& ops = t.surface.ops;
            const std::size_t frameEnd = band ? 42 : 41;
            ASSERT_EQ(frameEnd + expected.size(), ops.size());
            EXPECT_EQ(expected, opsFrom(ops, frameEnd));
        }
    }
}

}  // namespace
