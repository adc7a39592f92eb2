// SPDX-License-Identifier: GPL-3.0-or-later
#include "fakewindow.h"
#include "model/coefficients.h"
#include "plot/curve.h"
#include "plot/curvedescription.h"
#include "tactile/brailledots.h"
#include "tactile/printedformula.h"
#include "tactile/pagelayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

TEST(PrintedFormula, PrintedFormulasWriteTheSquareAsASquare)
{
    EXPECT_EQ(printedFormula("y = 2(x - 3)2乗 + 1"), "y = 2(x - 3)\u00B2 + 1");
    EXPECT_EQ(printedFormula("y = -6分の1x2乗 + 3分の2"), "y = -6分の1x\u00B2 + 3分の2");
}

TEST(BrailleDots, CellsStandAtTheStandardGeometry)
{
    // ⠼ (dots 3-4-5-6) then ⠁ (dot 1): 1 as a number.
    const auto dots = brailledots::dotCenters("\u283C\u2801", {0, 0});
    ASSERT_EQ(dots.size(), 5u);
    const double r = brailledots::DotDiameter / 2;
    EXPECT_DOUBLE_EQ(dots[0].x, r);                              // dot 3: left column
    EXPECT_DOUBLE_EQ(dots[0].y, r + 2 * brailledots::DotSpacing);  // bottom row
    EXPECT_DOUBLE_EQ(dots[1].x, r + brailledots::DotSpacing);    // dot 4: right column, top
    EXPECT_DOUBLE_EQ(dots[4].x, r + brailledots::CellSpacing);   // the next cell's dot 1
    EXPECT_DOUBLE_EQ(dots[4].y, r);
}

struct Page : FakeWindow {
    TactilePage page(PageKind kind = PageKind::Tactile, PaperSize paper = PaperSize::A4)
    {
        return layOutPage(plot.record, plot.trails, paper, kind);
    }
    void draw(const char* a, const char* b, const char* c)
    {
        coefficientBoxes[0].contents = a;
        coefficientBoxes[1].contents = b;
        coefficientBoxes[2].contents = c;
        state.generalRowIsSource = true;
        updateCoefficients(state);
        plotCurve(state, plot);
    }
};

std::string curveFormulaText(const Page& p)
{
    return printedFormula(curveFormula(p.plot.record.curve(0)));
}

double distanceToSegment(PagePoint p, PagePoint a, PagePoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// The nearest distance from p to the line's strokes, their edges included.
double clearance(PagePoint p, const PageLine& line)
{
    double nearest = INFINITY;
    for (const auto& piece : line.pieces)
        for (std::size_t i = 0; i < piece.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, piece[i], piece[std::min(i + 1, piece.size() - 1)]));
    return nearest - line.width / 2;
}

TEST(PageLayout, PaperSizesAndGridUnitsGrowTogether)
{
    Page p;
    p.draw("1", "0", "0");
    struct Size {
        PaperSize paper;
        double width, height, unit;
    };
    for (const Size s : {Size{PaperSize::A4, 297, 210, 8}, Size{PaperSize::B4, 364, 257, 10},
                         Size{PaperSize::A3, 420, 297, 12}}) {
        const TactilePage page = p.page(PageKind::Tactile, s.paper);
        EXPECT_EQ(page.width, s.width);
        EXPECT_EQ(page.height, s.height);
        EXPECT_EQ(page.gridUnit, s.unit);
        // The grid and everything on the page stay on the paper.
        for (const PageLine& line : page.lines)
            for (const auto& piece : line.pieces)
                for (const PagePoint q : piece) {
                    EXPECT_GE(q.x, 0);
                    EXPECT_LE(q.x, page.width);
                    EXPECT_GE(q.y, 0);
                    EXPECT_LE(q.y, page.height) << line.title;
                }
    }
}

TEST(PageLayout, NoBrailleLabelTouchesALine)
{
    Page p;
    p.showExtremeChecks[1].state = CheckState::Checked;
    p.draw("0.1", "0", "-10");  // runs along the grid's bottom edge
    const TactilePage page = p.page();
    int labels = 0;
    for (const PageLine& label : page.lines) {
        if (label.width != brailledots::DotDiameter)
            continue;
        ++labels;
        for (const PageLine& line : page.lines) {
            if (line.width == brailledots::DotDiameter)
                continue;
            for (const auto& dot : label.pieces)
                EXPECT_GT(clearance(dot[0], line) - brailledots::DotDiameter / 2, 2.0)
                    << label.title << " on " << line.title;
        }
    }
    EXPECT_EQ(labels, 9);  // four numbers on each axis and the formula
}

TEST(PageLayout, TheGridGivesWayBesideTheCurve)
{
    Page p;
    p.draw("1", "0", "0");
    const TactilePage page = p.page();
    const PageLine* curve = nullptr;
    for (const PageLine& line : page.lines)
        if (line.title.rfind("グラフ", 0) == 0)
            curve = &line;
    ASSERT_NE(curve, nullptr);
    for (const PageLine& line : page.lines) {
        if (line.title.find("方眼") == std::string::npos)
            continue;
        for (const auto& piece : line.pieces)
            for (const PagePoint q : piece)
                EXPECT_GE(clearance(q, *curve) - line.width / 2, 2.9) << line.title;
    }
}

const PageLine* lineTitled(const TactilePage& page, const std::string& title)
{
    for (const PageLine& line : page.lines)
        if (line.title == title)
            return &line;
    return nullptr;
}

TEST(PageLayout, AnEarlierKeptCurveIsDottedAndTheNewestSolid)
{
    Page p;
    p.draw("1", "0", "0");
    p.keepCurvesCheck.state = CheckState::Checked;
    p.draw("-1", "0", "3");
    const TactilePage page = p.page();
    const PageLine* earlier = lineTitled(page, "前のグラフ y = x\u00B2");
    const PageLine* newest = lineTitled(page, "グラフ y = -x\u00B2 + 3");
    ASSERT_NE(earlier, nullptr);
    ASSERT_NE(newest, nullptr);
    EXPECT_EQ(earlier->style, LineStyle::Points);
    EXPECT_LT(earlier->width, newest->width);
    EXPECT_EQ(newest->style, LineStyle::Solid);
}

// x0 > x1: no x satisfies the domain, so no piece of the curve is inside
// it, and what the page says of it is that.
TEST(PageLayout, AReversedDomainLeavesTheWholeCurveDashed)
{
    Page p;
    p.domainInForceCheck.state = CheckState::Checked;
    p.domainEndBoxes[0].contents = "3";
    p.domainEndBoxes[1].contents = "-3";
    p.draw("1", "0", "0");
    const TactilePage page = p.page();
    EXPECT_EQ(lineTitled(page, "グラフ y = x\u00B2"), nullptr);
    const PageLine* outside = lineTitled(page, "グラフ y = x\u00B2 の定義域の外");
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->style, LineStyle::Dashed);
    EXPECT_NE(outside->description.find("定義域を満たす x はありません"), std::string::npos);
}

// Far too steep to sample evenly: the curve is the upright hair it looks
// like, laid out in a bounded number of samples.
TEST(PageLayout, AParabolaNarrowerThanAHairIsLaidOut)
{
    Page p;
    p.draw("1e200", "0", "-5");
    const TactilePage page = p.page();
    const PageLine* curve = lineTitled(page, "グラフ " + curveFormulaText(p));
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->pieces.size(), 1u);  // down to the vertex at y = -5 and up again
    const auto& hair = curve->pieces[0];
    for (const PagePoint q : hair)
        EXPECT_NEAR(q.x, hair.front().x, 0.01);
    EXPECT_NEAR(hair.front().y, page.gridTop, 0.01);
}

TEST(PageLayout, LargePrintIsBlackWithLabelsOfAtLeast18Points)
{
    Page p;
    p.draw("1", "0", "0");
    const TactilePage page = p.page(PageKind::LargePrint);
    EXPECT_EQ(page.width, 297);
    ASSERT_FALSE(page.texts.empty());
    for (const PageText& text : page.texts) {
        EXPECT_GE(text.points, 18);
        EXPECT_EQ(text.height, 0);
    }
    for (const PageLine& line : page.lines)
        EXPECT_EQ(line.height, 0) << line.title;
}

}  // namespace
