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

enum class Marked { None, Maximum, Minimum, Both };

struct DescriptionCase {
    const char* name;
    Row row;
    std::array<const char*, 3> texts;
    std::array<const char*, 2> domain{};  // nullptr: no domain in force
    Marked marked = Marked::None;         // the show boxes ticked
    // The sentence, part by part: what was read as 0, the function with its
    // shape, the other form, the intercepts, what the domain boxes read as,
    // the extremes, and what follows them (off-grid notes, the legend).
    const char* notes = "";
    const char* shape;
    const char* otherForm = "";
    const char* intercepts;
    const char* domainNotes = "";
    const char* extremes;
    const char* after = "";
};

// clang-format off
const DescriptionCase descriptionCases[] = {
    {.name = "a textbook's sentence: shape and vertex first, the x-axis by its x",
     .row = Row::General, .texts = {"1", "-6", "7"},
     .shape = "y = x2乗 - 6x + 7 のグラフは下に凸の放物線で、頂点は点 (3, -2)、軸は直線 x = 3 です。",
     .otherForm = "標準形では y = (x - 3)2乗 - 2 です。",
     .intercepts = "y 軸との交点は点 (0, 7) で、x 軸との共有点の x 座標は 3 ± ルート2（約 1.59、4.41）です。",
     .extremes = "最小値は -2（x = 3 のとき）で、最大値はありません。"},
    {.name = "the start: y = x² from the vertex row, touching the axis",
     .row = Row::Vertex, .texts = {" 1", " 0", " 0"},
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "一般形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .extremes = "最小値は 0（x = 0 のとき）で、最大値はありません。"},
    {.name = "2.1(x + 3.9)² + 2.4: the minimum is the vertex's 2.4, the maximum off the grid",
     .row = Row::Vertex, .texts = {"2.1", "-3.9", "2.4"}, .domain = {"-4.3", "-0.7"},
     .shape = "y = 2.1(x + 3.9)2乗 + 2.4 のグラフは下に凸の放物線で、頂点は点 (-3.9, 2.4)、軸は直線 x = -3.9 です。",
     .otherForm = "一般形では y = 2.1x2乗 + 16.38x + 34.341 です。",
     .intercepts = "y 軸との交点は点 (0, 34.341) で、x 軸との共有点はありません。",
     .extremes = "定義域（x が -4.3 以上 -0.7 以下）では、最大値は 23.904（x = -0.7 のとき）、"
                 "最小値は 2.4（x = -3.9 のとき）です。",
     .after = "最大値の点はグラフの範囲（-10 から 10）の外にあります。"},
    {.name = "-5x² - 8.7x - 2.7: the maximum 1 at an end; irrational roots over 100",
     .row = Row::General, .texts = {"-5", "-8.7", "-2.7"}, .domain = {"-4.6", "-1"},
     .shape = "y = -5x2乗 - 8.7x - 2.7 のグラフは上に凸の放物線で、頂点は点 (-0.87, 1.0845)、軸は直線 x = -0.87 です。",
     .otherForm = "標準形では y = -5(x + 0.87)2乗 + 1.0845 です。",
     .intercepts = "y 軸との交点は点 (0, -2.7) で、x 軸との共有点の x 座標は "
                   "100分の(-87 ± 3ルート241)（約 -1.34、-0.404）です。",
     .extremes = "定義域（x が -4.6 以上 -1 以下）では、最大値は 1（x = -1 のとき）、"
                 "最小値は -68.48（x = -4.6 のとき）です。",
     .after = "最小値の点はグラフの範囲（-10 から 10）の外にあります。"},
    {.name = "3(x - 0.1)²: touching the axis, and the minimum exactly 0",
     .row = Row::Vertex, .texts = {"3", "0.1", "0"}, .domain = {"0", "3"},
     .shape = "y = 3(x - 0.1)2乗 のグラフは下に凸の放物線で、頂点は点 (0.1, 0)、軸は直線 x = 0.1 です。",
     .otherForm = "一般形では y = 3x2乗 - 0.6x + 0.03 です。",
     .intercepts = "y 軸との交点は点 (0, 0.03) で、x 軸とは点 (0.1, 0) で接します。",
     .extremes = "定義域（x が 0 以上 3 以下）では、最大値は 25.23（x = 3 のとき）、最小値は 0（x = 0.1 のとき）です。",
     .after = "最大値の点はグラフの範囲（-10 から 10）の外にあります。"},
    {.name = "(x - 0.1)²: the maximum 0.49 at both ends",
     .row = Row::Vertex, .texts = {"1", "0.1", "0"}, .domain = {"-0.6", "0.8"},
     .shape = "y = (x - 0.1)2乗 のグラフは下に凸の放物線で、頂点は点 (0.1, 0)、軸は直線 x = 0.1 です。",
     .otherForm = "一般形では y = x2乗 - 0.2x + 0.01 です。",
     .intercepts = "y 軸との交点は点 (0, 0.01) で、x 軸とは点 (0.1, 0) で接します。",
     .extremes = "定義域（x が -0.6 以上 0.8 以下）では、最大値は 0.49（x = -0.6, 0.8 のとき）、"
                 "最小値は 0（x = 0.1 のとき）です。"},
    {.name = "x² over -3..3: the maximum at two x",
     .row = Row::General, .texts = {"1", "0", "0"}, .domain = {"-3", "3"},
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "標準形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .extremes = "定義域（x が -3 以上 3 以下）では、最大値は 9（x = -3, 3 のとき）、最小値は 0（x = 0 のとき）です。"},
    {.name = "x² up to 2 from -∞: no maximum",
     .row = Row::General, .texts = {"1", "0", "0"}, .domain = {"-∞", "2"},
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "標準形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .extremes = "定義域（x が 2 以下）では、最小値は 0（x = 0 のとき）で、最大値はありません。"},
    {.name = "x - 0.5 from 1 to a number beyond a double: a linear function, no maximum",
     .row = Row::General, .texts = {"0", "1", "-0.5"}, .domain = {"1", "1e400"},
     .shape = "y = x - 0.5 は 1 次関数で、グラフは傾き 1 の直線です。",
     .intercepts = "y 軸との交点は点 (0, -0.5) で、x 軸との交点は点 (0.5, 0) です。",
     .extremes = "定義域（x が 1 以上）では、最小値は 0.5（x = 1 のとき）で、最大値はありません。"},
    {.name = "a line over every x: neither extreme",
     .row = Row::General, .texts = {"0", "2", "1"}, .domain = {"-∞", "∞"},
     .shape = "y = 2x + 1 は 1 次関数で、グラフは傾き 2 の直線です。",
     .intercepts = "y 軸との交点は点 (0, 1) で、x 軸との交点は点 (-0.5, 0) です。",
     .extremes = "定義域（すべての x）では、最大値も最小値もありません。"},
    {.name = "a constant over a domain: every x gives it",
     .row = Row::General, .texts = {"0", "0", "3"}, .domain = {"1", "4"},
     .shape = "y = 3 は定数関数で、グラフは x 軸に平行な直線です。",
     .intercepts = "y 軸との交点は点 (0, 3) で、x 軸との共有点はありません。",
     .extremes = "定義域（x が 1 以上 4 以下）では、すべての x で値は 3 なので、最大値も最小値も 3 です。"},
    {.name = "a constant from the vertex row, over the whole line",
     .row = Row::Vertex, .texts = {"0", "5", "-1"},
     .shape = "y = -1 は定数関数で、グラフは x 軸に平行な直線です。",
     .intercepts = "y 軸との交点は点 (0, -1) で、x 軸との共有点はありません。",
     .extremes = "すべての x で値は -1 です。"},
    {.name = "a = b = c = 0: the x-axis itself",
     .row = Row::General, .texts = {"0", "0", "0"},
     .shape = "y = 0 は定数関数で、グラフは x 軸そのもの（直線 y = 0）です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸と重なります。",
     .extremes = "すべての x で値は 0 です。"},
    {.name = "3x² + x: a vertex of fractions, a rational root, no stray blank",
     .row = Row::General, .texts = {"3", "1", "0"},
     .shape = "y = 3x2乗 + x のグラフは下に凸の放物線で、頂点は点 (-6分の1, -12分の1)（約 (-0.167, -0.0833)）、"
              "軸は直線 x = -6分の1（約 -0.167）です。",
     .otherForm = "標準形では y = 3(x + 6分の1)2乗 - 12分の1 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸との共有点の x 座標は -3分の1（約 -0.333）と 0 です。",
     .extremes = "最小値は -12分の1（約 -0.0833、x = -6分の1 のとき）で、最大値はありません。"},
    {.name = "2(x - 3)² - 4: the roots 3 ± ルート2, without ', 0' twice",
     .row = Row::Vertex, .texts = {"2", "3", "-4"},
     .shape = "y = 2(x - 3)2乗 - 4 のグラフは下に凸の放物線で、頂点は点 (3, -4)、軸は直線 x = 3 です。",
     .otherForm = "一般形では y = 2x2乗 - 12x + 14 です。",
     .intercepts = "y 軸との交点は点 (0, 14) で、x 軸との共有点の x 座標は 3 ± ルート2（約 1.59、4.41）です。",
     .extremes = "最小値は -4（x = 3 のとき）で、最大値はありません。"},
    {.name = "opening down, a negative p and a fractional a",
     .row = Row::Vertex, .texts = {"-0.5", "-1", "2"},
     .shape = "y = -0.5(x + 1)2乗 + 2 のグラフは上に凸の放物線で、頂点は点 (-1, 2)、軸は直線 x = -1 です。",
     .otherForm = "一般形では y = -0.5x2乗 - x + 1.5 です。",
     .intercepts = "y 軸との交点は点 (0, 1.5) で、x 軸との共有点の x 座標は -3 と 1 です。",
     .extremes = "最大値は 2（x = -1 のとき）で、最小値はありません。"},
    {.name = "a reversed domain holds no x",
     .row = Row::General, .texts = {"1", "1", "0"}, .domain = {" 3", "-2"},
     .shape = "y = x2乗 + x のグラフは下に凸の放物線で、頂点は点 (-0.5, -0.25)、軸は直線 x = -0.5 です。",
     .otherForm = "標準形では y = (x + 0.5)2乗 - 0.25 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸との共有点の x 座標は -1 と 0 です。",
     .extremes = "定義域の左端が右端より大きいので、定義域にあてはまる x はありません。"},
    {.name = "a reversed domain from an infinite left end: no infinity told as a bound",
     .row = Row::General, .texts = {"1", "0", "0"}, .domain = {"1e400", "-9"}, .marked = Marked::Minimum,
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "標準形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .extremes = "定義域の左端が右端より大きいので、定義域にあてはまる x はありません。"
                 "両端の値を比べて、最小値の印を x = -9（y = 81）に付けています。",
     .after = "最小値の印はグラフの範囲（-10 から 10）の外にあります。緑の印は最小値です。"},
    {.name = "both ends at one infinity: no x, and no marker drawn",
     .row = Row::General, .texts = {"0", "0", "1"}, .domain = {"-1e400", "-∞"}, .marked = Marked::Both,
     .shape = "y = 1 は定数関数で、グラフは x 軸に平行な直線です。",
     .intercepts = "y 軸との交点は点 (0, 1) で、x 軸との共有点はありません。",
     .extremes = "定義域の両端がどちらも-無限大なので、定義域にあてはまる x はありません。"},
    {.name = "a constant over an empty domain from an infinite end: the marker drawn at 8 alone",
     .row = Row::General, .texts = {"0", "0", "-2.2"}, .domain = {"1e400", "8"}, .marked = Marked::Minimum,
     .shape = "y = -2.2 は定数関数で、グラフは x 軸に平行な直線です。",
     .intercepts = "y 軸との交点は点 (0, -2.2) で、x 軸との共有点はありません。",
     .extremes = "定義域の左端が右端より大きいので、定義域にあてはまる x はありません。"
                 "両端の値を比べて、最小値の印を x = 8（y = -2.2）に付けています。",
     .after = "緑の印は最小値です。"},
    {.name = "a constant from -∞ to 3: both markers drawn at (3, 4), inside the grid",
     .row = Row::General, .texts = {"0", "0", "4"}, .domain = {"-1e400", "3"}, .marked = Marked::Both,
     .shape = "y = 4 は定数関数で、グラフは x 軸に平行な直線です。",
     .intercepts = "y 軸との交点は点 (0, 4) で、x 軸との共有点はありません。",
     .extremes = "定義域（x が 3 以下）では、すべての x で値は 4 なので、最大値も最小値も 4 です。",
     .after = "赤い印は最大値、緑の印は最小値です。"},
    {.name = "equal ends: a domain of one point, told by its one value",
     .row = Row::General, .texts = {"1", "0", "0"}, .domain = {"2", " 2"},
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "標準形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .extremes = "定義域は x = 2 の 1 点だけで、そこでの値は 4 です。"},
    {.name = "one point off the grid: both extremes there",
     .row = Row::General, .texts = {"0", "1", "0"}, .domain = {"12", "12"}, .marked = Marked::Both,
     .shape = "y = x は 1 次関数で、グラフは傾き 1 の直線です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸との交点は点 (0, 0) です。",
     .extremes = "定義域は x = 12 の 1 点だけで、そこでの値は 12 です。",
     .after = "最大値と最小値の点はグラフの範囲（-10 から 10）の外にあります。"
              "赤い印は最大値、緑の印は最小値です。"},
    {.name = "one of two places of the maximum off the grid",
     .row = Row::Vertex, .texts = {"0.1", "5", "0"}, .domain = {"-1", "11"}, .marked = Marked::Maximum,
     .shape = "y = 0.1(x - 5)2乗 のグラフは下に凸の放物線で、頂点は点 (5, 0)、軸は直線 x = 5 です。",
     .otherForm = "一般形では y = 0.1x2乗 - x + 2.5 です。",
     .intercepts = "y 軸との交点は点 (0, 2.5) で、x 軸とは点 (5, 0) で接します。",
     .extremes = "定義域（x が -1 以上 11 以下）では、最大値は 3.6（x = -1, 11 のとき）、最小値は 0（x = 5 のとき）です。",
     .after = "最大値の点のうち x = 11 はグラフの範囲（-10 から 10）の外にあります。赤い印は最大値です。"},
    {.name = "the minimum on the grid's edge at x = 10, exactly, where the doubles put it beyond",
     .row = Row::General, .texts = {"0.49", "-9.8", "49"}, .marked = Marked::Minimum,
     .shape = "y = 0.49x2乗 - 9.8x + 49 のグラフは下に凸の放物線で、頂点は点 (10, 0)、軸は直線 x = 10 です。",
     .otherForm = "標準形では y = 0.49(x - 10)2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 49) で、x 軸とは点 (10, 0) で接します。",
     .extremes = "最小値は 0（x = 10 のとき）で、最大値はありません。",
     .after = "緑の印は最小値です。"},
    {.name = "nothing on the grid: y = x² + 20",
     .row = Row::General, .texts = {"1", "0", "20"},
     .shape = "y = x2乗 + 20 のグラフは下に凸の放物線で、頂点は点 (0, 20)、軸は直線 x = 0 です。",
     .otherForm = "この放物線はどこもグラフの範囲（-10 から 10）の外にあり、描かれていません。"
                  "標準形では y = x2乗 + 20 です。",
     .intercepts = "y 軸との交点は点 (0, 20) で、x 軸との共有点はありません。",
     .extremes = "最小値は 20（x = 0 のとき）で、最大値はありません。",
     .after = "最小値の点はグラフの範囲（-10 から 10）の外にあります。"},
    {.name = "a word in a's box is drawn as 0",
     .row = Row::General, .texts = {"nani", "1", " "},
     .notes = "a の欄の「nani」は数として読めないため 0 として描いています。"
              "c の欄は空のため 0 として描いています。",
     .shape = "y = x は 1 次関数で、グラフは傾き 1 の直線です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸との交点は点 (0, 0) です。",
     .extremes = "最大値も最小値もありません。"},
    {.name = "a word in a domain box is taken as 0",
     .row = Row::General, .texts = {"1", "0", "0"}, .domain = {"nani", "2"},
     .shape = "y = x2乗 のグラフは下に凸の放物線で、頂点は点 (0, 0)、軸は直線 x = 0 です。",
     .otherForm = "標準形では y = x2乗 です。",
     .intercepts = "y 軸との交点は点 (0, 0) で、x 軸とは点 (0, 0) で接します。",
     .domainNotes = "定義域の左端 x0 の欄の「nani」は数として読めないため 0 としています。",
     .extremes = "定義域（x が 0 以上 2 以下）では、最大値は 4（x = 2 のとき）、最小値は 0（x = 0 のとき）です。"},
    {.name = "coefficients whose products leave a double: exact, in the exponent form",
     .row = Row::Vertex, .texts = {"1e308", "1e308", "0"},
     .shape = "y = 1e+308(x - 1e+308)2乗 のグラフは下に凸の放物線で、頂点は点 (1e+308, 0)、軸は直線 x = 1e+308 です。",
     .otherForm = "この放物線はどこもグラフの範囲（-10 から 10）の外にあり、描かれていません。"
                  "一般形では y = 1e+308x2乗 - 2e+616x + 1e+924 です。",
     .intercepts = "y 軸との交点は点 (0, 1e+924) で、x 軸とは点 (1e+308, 0) で接します。",
     .extremes = "最大値はなく、最小値は求められません。"},
};
// clang-format on

void mark(DescribedForm& t, Marked marked)
{
    const bool maximum = marked == Marked::Maximum || marked == Marked::Both;
    const bool minimum = marked == Marked::Minimum || marked == Marked::Both;
    t.showExtremeChecks[0].state = maximum ? CheckState::Checked : CheckState::Unchecked;
    t.showExtremeChecks[1].state = minimum ? CheckState::Checked : CheckState::Unchecked;
    t.keepTrailChecks[0].state = CheckState::Unchecked;
    t.keepTrailChecks[1].state = CheckState::Unchecked;
}

TEST(DescribePlot, TellsTheFunctionItsShapeInterceptsAndExtremes)
{
    for (const DescriptionCase& c : descriptionCases) {
        SCOPED_TRACE(c.name);
        DescribedForm t;
        mark(t, c.marked);
        t.enter(c.row, c.texts, c.domain[0], c.domain[1]);
        EXPECT_EQ(std::string(c.notes) + c.shape + c.otherForm + c.intercepts + c.domainNotes
                      + c.extremes + c.after,
                  t.description());
        // The summary: the shape and the extremes alone.
        EXPECT_EQ(std::string(c.shape) + c.extremes, t.summary());
    }
}

// Over a spread of curves and domains, with both markers shown: no blank
// after a full-width parenthesis or doubled, no place named at an infinite
// end (a screen reader drops "∞" and leaves "x = "), no mark doubled.
TEST(DescribePlot, NoStrayBlankAndNoPlaceAtInfinity)
{
    const std::array<const char*, 2> domains[] = {{nullptr, nullptr}, {"-∞", "2"}, {"1e400", "8"},
                                                  {"3", "-2"},        {"2", "2"},  {"-12", "12"},
                                                  {"-1e400", "3"},    {"∞", "∞"}};
    for (const char* a : {"-1", "0", "0.5", "3"})
        for (const char* b : {"-2", "0", "1"})
            for (const char* c : {"-20", "0", "2", "4.5"})
                for (const auto& domain : domains) {
                    DescribedForm t;
                    mark(t, Marked::Both);
                    t.enter(Row::General, {a, b, c}, domain[0], domain[1]);
                    const std::string told = t.description();
                    SCOPED_TRACE(told);
                    for (const char* stray : {"\uFF09 ", "  ", "x = \u221E", "x = -\u221E",
                                              "x = 無限大", "x = -無限大", "、、", "。。", "、。"})
                        EXPECT_EQ(told.find(stray), std::string::npos) << stray;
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

// Texts that exact arithmetic does not carry (longer than a kept text)
// fall back to the boxes' numbers: without the residue of cancelling terms
// (0.1(x - 3)² - 0.9 has c = 0), a coefficient of -1 written as its sign
// alone, and a discriminant that rounds to 0 told as touching.
TEST(DescribePlot, TextsBeyondExactArithmeticTellTheBoxesNumbers)
{
    const std::string zeros(400, '0');
    const std::string tenth = "0.1" + zeros;
    const std::string minusOne = "-1." + zeros;
    const std::string one = "1." + zeros;
    struct Case {
        Row row;
        std::array<const char*, 3> texts;
        const char* told;
    };
    const Case cases[] = {
        {Row::Vertex,
         {tenth.c_str(), "3", "-0.9"},
         "y = 0.1(x - 3)2乗 - 0.9 のグラフは下に凸の放物線で、頂点は点 (3, -0.9)、軸は直線 x = 3 "
         "です。"
         "一般形では y = 0.1x2乗 - 0.6x です。"
         "y 軸との交点は点 (0, 0) で、x 軸との共有点の x 座標は 約 0 と 約 6 です。"
         "最小値は -0.9（x = 3 のとき）で、最大値はありません。"},
        {Row::General,
         {minusOne.c_str(), "0", "3"},
         "y = -x2乗 + 3 のグラフは上に凸の放物線で、頂点は点 (0, 3)、軸は直線 x = 0 です。"
         "標準形では y = -x2乗 + 3 です。"},
        {Row::General,
         {one.c_str(), "2", "1"},
         "y 軸との交点は点 (0, 1) で、x 軸とは点 (約 -1, 0) で接します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        DescribedForm t;
        t.enter(c.row, c.texts);
        EXPECT_TRUE(t.tells(c.told)) << t.description();
    }
}

// Text typed into a box and not taken up does not describe the plot: a
// domain Enter plots the stored coefficients.
TEST(DescribePlot, TextNotTakenUpGivesWayToTheValueInForce)
{
    DescribedForm t;
    t.enter(Row::General, {"1", "2", "0"}, "-5", " 5");
    t.coefficientBoxes[1].contents = "3";
    plotCurve(t.state, t.plot);
    EXPECT_TRUE(t.tells("y = x2乗 + 2x のグラフ")) << t.description();
    EXPECT_TRUE(t.tells("頂点は点 (-1, -1)")) << t.description();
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
    EXPECT_TRUE(t.description().starts_with("y = 2(x - 1)2乗 のグラフは")) << t.description();
    EXPECT_TRUE(t.tells("頂点は点 (1, 0)、")) << t.description();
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
    EXPECT_TRUE(t.description().ends_with("最小値は 0（x = 0 のとき）です。赤い印は最大値です。"))
        << t.description();

    t.showExtremeChecks[1].state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"}, "-5", "2");
    EXPECT_TRUE(
        t.description().ends_with("最大値の点はグラフの範囲（-10 から "
                                  "10）の外にあります。赤い印は最大値、緑の印は最小値です。"))
        << t.description();

    t.enter(Row::General, {"1", "1", "0"}, "3", "-2");
    EXPECT_TRUE(t.tells("定義域にあてはまる x はありません。両端の値を比べて、最大値の印を x = 3"
                        "（y = 12）に、最小値の印を x = -2（y = 2）に付けています。"
                        "最大値の印はグラフの範囲（-10 から 10）の外にあります。"))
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

// A marker drawn with an earlier curve stays on the plot while curves are
// kept, and its color is told until the plot is drawn afresh.
TEST(DescribePlot, AKeptCurvesMarkerKeepsItsLegend)
{
    DescribedForm t;
    t.keepTrailChecks[0].state = CheckState::Unchecked;
    t.keepTrailChecks[1].state = CheckState::Unchecked;
    t.keepCurvesCheck.state = CheckState::Checked;
    t.showExtremeChecks[1].state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"});
    t.showExtremeChecks[1].state = CheckState::Unchecked;
    t.enter(Row::General, {"1", "0", "1"});
    EXPECT_TRUE(t.description().ends_with("緑の印は最小値です。")) << t.description();

    t.keepCurvesCheck.state = CheckState::Unchecked;
    t.enter(Row::General, {"1", "0", "2"});
    EXPECT_FALSE(t.tells("印")) << t.description();
}

struct BandCase {
    const char* name;
    std::array<const char*, 2> ends;
    const char* told;  // "": no band is told
};

// The band is told where it is drawn, between its ends in either order, up
// to an infinite end, and outside the grid when it lies beyond it; two ends
// at one infinity draw nothing of it.
TEST(DescribePlot, TheBandIsToldWhereItIsDrawn)
{
    const BandCase cases[] = {
        {"two ends", {"-5", "4.5"}, "定義域の帯を x = -5 と x = 4.5 の間に表示しています。"},
        {"reversed ends", {"3", "-2"}, "定義域の帯を x = 3 と x = -2 の間に表示しています。"},
        {"up to -10 from the far left",
         {"-∞", "-10"},
         "定義域の帯を x = -10 より左に表示しています。"},
        {"from 1 to the far right", {"1", "1e400"}, "定義域の帯を x = 1 より右に表示しています。"},
        {"reversed from the far right",
         {"1e400", "-9"},
         "定義域の帯を x = -9 より右に表示しています。"},
        {"every x", {"-∞", "∞"}, "定義域の帯をグラフ全体に表示しています。"},
        {"beyond the grid",
         {"12", "15"},
         "定義域の帯は x = 12 と x = 15 の間で、グラフの範囲（-10 から 10）の外にあります。"},
        {"beyond the grid to the far left",
         {"-∞", "-10.5"},
         "定義域の帯は x = -10.5 より左で、グラフの範囲（-10 から 10）の外にあります。"},
        {"both ends at one infinity", {"∞", "1e400"}, ""},
    };
    for (const BandCase& c : cases) {
        SCOPED_TRACE(c.name);
        DescribedForm t;
        t.showDomainCheck.state = CheckState::Checked;
        t.enter(Row::General, {"1", "0", "0"}, c.ends[0], c.ends[1]);
        if (*c.told == '\0')
            EXPECT_FALSE(t.tells("帯")) << t.description();
        else
            EXPECT_TRUE(t.description().ends_with(c.told)) << t.description();
    }
}

// The band is drawn, and told, only while the domain is in force.
TEST(DescribePlot, NoBandWhileTheDomainIsNotInForce)
{
    DescribedForm t;
    t.showDomainCheck.state = CheckState::Checked;
    t.enter(Row::General, {"1", "0", "0"});
    EXPECT_FALSE(t.tells("帯")) << t.description();
    drawBackground(t.state, t.plot);
    EXPECT_EQ("画面は消去されていて、グラフはありません。", t.description());
}

}  // namespace
