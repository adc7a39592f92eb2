// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotdescription.h"

#include "fakewindow.h"
#include "model/coefficients.h"
#include "plot/background.h"
#include "plot/curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace {

enum class Row { General, Vertex };

// The window after Enter in a box of the row: the row's three texts taken
// up by the conversion, which writes the other row, and the curve plotted;
// the domain in force when it has ends.
struct DescribedForm : FakeWindow {
    void enter(Row row, std::array<const char*, 3> texts, const char* x0 = nullptr,
               const char* x1 = nullptr)
    {
        const int first = row == Row::General ? 0 : 3;
        for (int i = 0; i < 3; ++i)
            coefficientBoxes[first + i].contents = texts[i];
        state.generalRowIsSource = row == Row::General;
        updateCoefficients(state);
        domainInForceCheck.state = x0 != nullptr ? CheckState::Checked : CheckState::Unchecked;
        if (x0 != nullptr) {
            domainEndBoxes[0].contents = x0;
            domainEndBoxes[1].contents = x1;
        }
        plotCurve(state, plot);
    }

    std::string description() const { return describePlot(plot.record); }
    std::string summary() const { return summarizePlot(plot.record); }
    bool tells(const std::string& text) const
    {
        return description().find(text) != std::string::npos;
    }
};

struct DescriptionCase {
    const char* name;
    Row row;
    std::array<const char*, 3> texts;
    const char* x0;  // nullptr: no domain in force
    const char* x1;
    // The sentence, clause by clause: the function in both forms (with what
    // was read as 0 before it), the shape, the intercepts, the extremes.
    const char* function;
    const char* shape;
    const char* intercepts;
    const char* extremes;
};

// clang-format off
const DescriptionCase descriptionCases[] = {
    {"the start: y = x² from the vertex row, touching the axis", Row::Vertex, {" 1", " 0", " 0"},
     nullptr, nullptr,
     "標準形 y = x2乗 のグラフ。一般形では y = x2乗。",
     "グラフは下に凸の放物線で、頂点の座標は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸と (0, 0) で接します。",
     "最小値 0（x = 0 のとき）、最大値はありません。"},
    {"2.1(x + 3.9)² + 2.4: the minimum is the vertex's 2.4, without residue", Row::Vertex,
     {"2.1", "-3.9", "2.4"}, "-4.3", "-0.7",
     "標準形 y = 2.1(x + 3.9)2乗 + 2.4 のグラフ。一般形では y = 2.1x2乗 + 16.38x + 34.341。",
     "グラフは下に凸の放物線で、頂点の座標は (-3.9, 2.4)、軸は直線 x = -3.9。",
     "y 軸との交点は (0, 34.341)。x 軸との共有点はありません。",
     "定義域（x が -4.3 以上 -0.7 以下）では、最大値 23.904（x = -0.7 のとき）、"
     "最小値 2.4（x = -3.9 のとき）。"},
    {"-5x² - 8.7x - 2.7: the maximum 1 at an end; irrational roots over 100", Row::General,
     {"-5", "-8.7", "-2.7"}, "-4.6", "-1",
     "一般形 y = -5x2乗 - 8.7x - 2.7 のグラフ。標準形では y = -5(x + 0.87)2乗 + 1.0845。",
     "グラフは上に凸の放物線で、頂点の座標は (-0.87, 1.0845)、軸は直線 x = -0.87。",
     "y 軸との交点は (0, -2.7)。x 軸との共有点は (100分の(-87 - 3ルート241), 0) と "
     "(100分の(-87 + 3ルート241), 0)（約 -1.34 と 約 -0.404）。",
     "定義域（x が -4.6 以上 -1 以下）では、最大値 1（x = -1 のとき）、最小値 -68.48（x = -4.6 のとき）。"},
    {"3(x - 0.1)²: touching the axis, and the minimum exactly 0", Row::Vertex, {"3", "0.1", "0"},
     "0", "3",
     "標準形 y = 3(x - 0.1)2乗 のグラフ。一般形では y = 3x2乗 - 0.6x + 0.03。",
     "グラフは下に凸の放物線で、頂点の座標は (0.1, 0)、軸は直線 x = 0.1。",
     "y 軸との交点は (0, 0.03)。x 軸と (0.1, 0) で接します。",
     "定義域（x が 0 以上 3 以下）では、最大値 25.23（x = 3 のとき）、最小値 0（x = 0.1 のとき）。"},
    {"(x - 0.1)²: the maximum 0.49 at both ends", Row::Vertex, {"1", "0.1", "0"}, "-0.6", "0.8",
     "標準形 y = (x - 0.1)2乗 のグラフ。一般形では y = x2乗 - 0.2x + 0.01。",
     "グラフは下に凸の放物線で、頂点の座標は (0.1, 0)、軸は直線 x = 0.1。",
     "y 軸との交点は (0, 0.01)。x 軸と (0.1, 0) で接します。",
     "定義域（x が -0.6 以上 0.8 以下）では、最大値 0.49（x = -0.6、x = 0.8 のとき）、"
     "最小値 0（x = 0.1 のとき）。"},
    {"x² up to 2 from -∞: no maximum", Row::General, {"1", "0", "0"}, "-∞", "2",
     "一般形 y = x2乗 のグラフ。標準形では y = x2乗。",
     "グラフは下に凸の放物線で、頂点の座標は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸と (0, 0) で接します。",
     "定義域（x が 2 以下）では、最小値 0（x = 0 のとき）、最大値はありません。"},
    {"x - 0.5 from 1 to a number beyond a double: no maximum", Row::General, {"0", "1", "-0.5"},
     "1", "1e400",
     "一般形 y = x - 0.5 のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, -0.5)。x 軸との共有点は (0.5, 0)。",
     "定義域（x が 1 以上）では、最小値 0.5（x = 1 のとき）、最大値はありません。"},
    {"a line over every x: neither extreme", Row::General, {"0", "2", "1"}, "-∞", "∞",
     "一般形 y = 2x + 1 のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, 1)。x 軸との共有点は (-0.5, 0)。",
     "定義域（すべての x）では、最大値も最小値もありません。"},
    {"a constant over a domain: every x gives it", Row::General, {"0", "0", "3"}, "1", "4",
     "一般形 y = 3 のグラフ。a = 0 なので標準形はありません。",
     "グラフは x 軸に平行な直線で、頂点はありません。",
     "y 軸との交点は (0, 3)。x 軸との共有点はありません。",
     "定義域（x が 1 以上 4 以下）では、最大値 3、最小値 3（定義域のすべての x で）。"},
    {"a constant from the vertex row, over the whole line", Row::Vertex, {"0", "5", "-1"},
     nullptr, nullptr,
     "標準形 y = -1 のグラフ。一般形では y = -1。",
     "グラフは x 軸に平行な直線で、頂点はありません。",
     "y 軸との交点は (0, -1)。x 軸との共有点はありません。",
     "すべての x で値は -1 です。"},
    {"a = b = c = 0: the x-axis itself", Row::General, {"0", "0", "0"}, nullptr, nullptr,
     "一般形 y = 0 のグラフ。a = 0 なので標準形はありません。",
     "グラフは x 軸そのもの（直線 y = 0）で、頂点はありません。",
     "y 軸との交点は (0, 0)。x 軸と重なります。",
     "すべての x で値は 0 です。"},
    {"3x² + x: a vertex of fractions, a rational root", Row::General, {"3", "1", "0"},
     nullptr, nullptr,
     "一般形 y = 3x2乗 + x のグラフ。標準形では y = 3(x + 6分の1)2乗 - 12分の1。",
     "グラフは下に凸の放物線で、頂点の座標は (-6分の1, -12分の1)（約 (-0.167, -0.0833)）、"
     "軸は直線 x = -6分の1（約 -0.167）。",
     "y 軸との交点は (0, 0)。x 軸との共有点は (-3分の1, 0)（約 -0.333） と (0, 0)。",
     "最小値 -12分の1（約 -0.0833、x = -6分の1 のとき）、最大値はありません。"},
    {"2(x - 3)² - 4: the roots 3 ± ルート2", Row::Vertex, {"2", "3", "-4"}, nullptr, nullptr,
     "標準形 y = 2(x - 3)2乗 - 4 のグラフ。一般形では y = 2x2乗 - 12x + 14。",
     "グラフは下に凸の放物線で、頂点の座標は (3, -4)、軸は直線 x = 3。",
     "y 軸との交点は (0, 14)。x 軸との共有点は (3 - ルート2, 0) と (3 + ルート2, 0)"
     "（約 1.59 と 約 4.41）。",
     "最小値 -4（x = 3 のとき）、最大値はありません。"},
    {"x² + x - 1: roots over a common denominator", Row::General, {"1", "1", "-1"},
     nullptr, nullptr,
     "一般形 y = x2乗 + x - 1 のグラフ。標準形では y = (x + 0.5)2乗 - 1.25。",
     "グラフは下に凸の放物線で、頂点の座標は (-0.5, -1.25)、軸は直線 x = -0.5。",
     "y 軸との交点は (0, -1)。x 軸との共有点は (2分の(-1 - ルート5), 0) と "
     "(2分の(-1 + ルート5), 0)（約 -1.62 と 約 0.618）。",
     "最小値 -1.25（x = -0.5 のとき）、最大値はありません。"},
    {"opening down, a negative p and a fractional a", Row::Vertex, {"-0.5", "-1", "2"},
     nullptr, nullptr,
     "標準形 y = -0.5(x + 1)2乗 + 2 のグラフ。一般形では y = -0.5x2乗 - x + 1.5。",
     "グラフは上に凸の放物線で、頂点の座標は (-1, 2)、軸は直線 x = -1。",
     "y 軸との交点は (0, 1.5)。x 軸との共有点は (-3, 0) と (1, 0)。",
     "最大値 2（x = -1 のとき）、最小値はありません。"},
    {"a reversed domain holds no x", Row::General, {"1", "1", "0"}, " 3", "-2",
     "一般形 y = x2乗 + x のグラフ。標準形では y = (x + 0.5)2乗 - 0.25。",
     "グラフは下に凸の放物線で、頂点の座標は (-0.5, -0.25)、軸は直線 x = -0.5。",
     "y 軸との交点は (0, 0)。x 軸との共有点は (-1, 0) と (0, 0)。",
     "定義域は x が 3 以上 -2 以下で、これを満たす x はありません。"},
    {"equal ends: a domain of one point", Row::General, {"1", "0", "0"}, "2", " 2",
     "一般形 y = x2乗 のグラフ。標準形では y = x2乗。",
     "グラフは下に凸の放物線で、頂点の座標は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸と (0, 0) で接します。",
     "定義域（x = 2 の 1 点だけ）では、最大値 4（x = 2 のとき）、最小値 4（x = 2 のとき）。"},
    {"nothing on the grid: y = x² + 20", Row::General, {"1", "0", "20"}, nullptr, nullptr,
     "一般形 y = x2乗 + 20 のグラフ。標準形では y = x2乗 + 20。"
     "グラフはどこもグラフの範囲（-10 から 10）の外にあり、描かれていません。",
     "グラフは下に凸の放物線で、頂点の座標は (0, 20)、軸は直線 x = 0。",
     "y 軸との交点は (0, 20)。x 軸との共有点はありません。",
     "最小値 20（x = 0 のとき）、最大値はありません。"},
    {"a word in a's box is drawn as 0", Row::General, {"nani", "1", " "}, nullptr, nullptr,
     "a の欄の「nani」は数として読めないため 0 として描いています。"
     "c の欄は空のため 0 として描いています。"
     "一般形 y = x のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, 0)。x 軸との共有点は (0, 0)。",
     "最大値も最小値もありません。"},
    {"a word in a domain box is taken as 0", Row::General, {"1", "0", "0"}, "nani", "2",
     "一般形 y = x2乗 のグラフ。標準形では y = x2乗。",
     "グラフは下に凸の放物線で、頂点の座標は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸と (0, 0) で接します。",
     "定義域の左端 x0 の欄の「nani」は数として読めないため 0 としています。"
     "定義域（x が 0 以上 2 以下）では、最大値 4（x = 2 のとき）、最小値 0（x = 0 のとき）。"},
    {"coefficients whose products leave a double: exact, in the exponent form", Row::Vertex,
     {"1e308", "1e308", "0"}, nullptr, nullptr,
     "標準形 y = 1e+308(x - 1e+308)2乗 のグラフ。一般形では y = 1e+308x2乗 - 2e+616x + 1e+924。"
     "グラフはどこもグラフの範囲（-10 から 10）の外にあり、描かれていません。",
     "グラフは下に凸の放物線で、頂点の座標は (1e+308, 0)、軸は直線 x = 1e+308。",
     "y 軸との交点は (0, 1e+924)。x 軸と (1e+308, 0) で接します。",
     "最大値はありません、最小値は求められません。"},
};
// clang-format on

TEST(DescribePlot, TellsTheFunctionItsShapeInterceptsAndExtremes)
{
    for (const DescriptionCase& c : descriptionCases) {
        SCOPED_TRACE(c.name);
        DescribedForm t;
        t.enter(c.row, c.texts, c.x0, c.x1);
        EXPECT_EQ(std::string(c.function) + c.shape + c.intercepts + c.extremes, t.description());
        const std::string extremes = c.extremes;
        // The summary leaves out what the boxes read as: it tells the domain
        // and the extremes over it.
        const std::size_t domain = std::min(extremes.find("定義域（"), extremes.find("定義域は"));
        const std::string told = extremes.substr(c.x0 ? domain : 0);
        EXPECT_EQ(std::string(c.shape) + told, t.summary());
    }
}

// A text beyond the range of a double draws nothing; nothing is told as if
// it were a curve.
TEST(DescribePlot, ATextTooLargeToDrawIsSaidSo)
{
    DescribedForm t;
    t.enter(Row::General, {"1e400", "1", "0"});
    EXPECT_EQ("a の欄の「1e400」は大きすぎて、グラフを描けません。", t.description());
    EXPECT_EQ(t.description(), t.summary());
    t.enter(Row::Vertex, {"1", "0", "-∞"});
    EXPECT_EQ("q の欄の「-∞」は大きすぎて、グラフを描けません。", t.description());
}

// Texts that exact arithmetic does not carry fall back to the boxes'
// numbers, without the residue of cancelling terms: 0.1(x - 3)² - 0.9 has
// c = 0.
TEST(DescribePlot, TextsBeyondExactArithmeticTellTheBoxesNumbers)
{
    DescribedForm t;
    const std::string a = "0.1" + std::string(400, '0');
    t.enter(Row::Vertex, {a.c_str(), "3", "-0.9"});
    EXPECT_EQ("標準形 y = 0.1(x - 3)2乗 - 0.9 のグラフ。一般形では y = 0.1x2乗 - 0.6x。"
              "グラフは下に凸の放物線で、頂点の座標は (3, -0.9)、軸は直線 x = 3。"
              "y 軸との交点は (0, 0)。x 軸との共有点は (約 0, 0) と (約 6, 0)。"
              "最小値 -0.9（x = 3 のとき）、最大値はありません。",
              t.description());
}

// Text typed into a box and not taken up does not describe the plot: a
// domain Enter plots the stored coefficients.
TEST(DescribePlot, TextNotTakenUpGivesWayToTheValueInForce)
{
    DescribedForm t;
    t.enter(Row::General, {"1", "2", "0"}, "-5", " 5");
    t.coefficientBoxes[1].contents = "3";
    plotCurve(t.state, t.plot);
    EXPECT_TRUE(t.tells("一般形 y = x2乗 + 2x のグラフ")) << t.description();
    EXPECT_TRUE(t.tells("頂点の座標は (-1, -1)")) << t.description();
}

// What the controls hold changes nothing until the plot draws it: the
// description is of the picture.
TEST(DescribePlot, TellsThePictureNotTheControls)
{
    DescribedForm t;
    t.enter(Row::General, {"1", "0", "0"});
    const std::string before = t.description();
    t.coefficientBoxes[0].contents = "5";
    t.domainInForceCheck.state = CheckState::Checked;
    t.showDomainCheck.state = CheckState::Checked;
    t.showExtremeChecks[0].state = CheckState::Checked;
    EXPECT_EQ(before, t.description());

    plotCurve(t.state, t.plot);
    EXPECT_TRUE(t.tells("定義域（x が -5 以上 5 以下）では")) << t.description();
    EXPECT_TRUE(t.tells("定義域の帯を x = -5 と x = 5 の間に表示しています。")) << t.description();
}

TEST(DescribePlot, AfterClearingThePlotIsToldCleared)
{
    DescribedForm t;
    t.enter(Row::General, {"1", "0", "0"});
    t.plot.trails.clear();
    drawBackground(t.state, t.plot);
    EXPECT_EQ("画面は消去されていて、グラフはありません。", t.description());
    EXPECT_EQ(t.description(), t.summary());

    t.domainInForceCheck.state = CheckState::Checked;
    t.showDomainCheck.state = CheckState::Checked;
    drawBackground(t.state, t.plot);
    EXPECT_EQ("画面は消去されていて、グラフはありません。"
              "定義域の帯を x = -5 と x = 5 の間に表示しています。",
              t.description());
}

// With earlier curves kept, every curve on the plot is told, the newest in
// full and first; a function drawn again over itself is one curve; beyond
// the few told by their formulas, the others are counted.
TEST(DescribePlot, KeptCurvesAreToldNewestFirst)
{
    DescribedForm t;
    t.enter(Row::General, {"1", "0", "0"});
    t.keepCurvesCheck.state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "1"});
    t.enter(Row::General, {"1", "0", "20"});  // off the grid: not among those on the plot
    t.enter(Row::General, {"1", "0", "1"});
    t.enter(Row::Vertex, {"2", "1", "0"});
    EXPECT_TRUE(t.description().starts_with("標準形 y = 2(x - 1)2乗 のグラフ。"))
        << t.description();
    EXPECT_TRUE(t.tells("頂点の座標は (1, 0)、")) << t.description();
    EXPECT_TRUE(t.tells("前のグラフも残っています（新しい順に y = x2乗 + 1、y = x2乗）。"))
        << t.description();

    for (const char* c : {"2", "3", "4", "5"})
        t.enter(Row::General, {"1", "0", c});
    EXPECT_TRUE(t.tells("前のグラフも残っています（新しい順に y = x2乗 + 4、y = x2乗 + 3、"
                        "y = x2乗 + 2、ほかに 3 本）。"))
        << t.description();
    EXPECT_EQ(summarizePlot(t.plot.record).find("前のグラフ"), std::string::npos);

    t.keepCurvesCheck.state = CheckState::Unchecked;
    t.enter(Row::General, {"1", "0", "5"});
    EXPECT_FALSE(t.tells("前のグラフ")) << t.description();
}

// The colors are told while a marker is on the plot; a marker off the grid
// is said to be; a reversed domain's markers compare its ends; kept trail
// points are counted, without a color, which they take from what was drawn
// before them.
TEST(DescribePlot, MarkersTheirColorsAndWhereTheyLie)
{
    DescribedForm t;
    t.keepTrailChecks[0].state = CheckState::Unchecked;
    t.keepTrailChecks[1].state = CheckState::Unchecked;
    t.showExtremeChecks[0].state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"}, "-1", "2");
    EXPECT_TRUE(t.description().ends_with("最小値 0（x = 0 のとき）。赤い印は最大値です。"))
        << t.description();

    t.showExtremeChecks[1].state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"}, "-5", "2");
    EXPECT_TRUE(t.description().ends_with(
        "最大値の印はグラフの範囲（-10 から 10）の外にあります。赤い印は最大値、緑の印は最小値です。"))
        << t.description();

    t.enter(Row::General, {"1", "1", "0"}, "3", "-2");
    EXPECT_TRUE(t.tells("これを満たす x はありません。両端の値を比べて、最大値の印を x = 3"
                        "（y = 12）に、最小値の印を x = -2（y = 2）に付けています。"))
        << t.description();

    t.showExtremeChecks[0].state = CheckState::Unchecked;
    t.showExtremeChecks[1].state = CheckState::Unchecked;
    t.enter(Row::General, {"1", "0", "0"}, "-1", "2");
    EXPECT_FALSE(t.tells("印")) << t.description();

    t.keepTrailChecks[0].state = CheckState::Checked;
    t.keepTrailChecks[1].state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"}, "-1", "2");
    EXPECT_TRUE(t.description().ends_with(
        "残した印として、最大値の点を 3 個、最小値の点を 2 個表示しています。"))
        << t.description();
}

}  // namespace
