// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotdescription.h"

#include "model/coefficients.h"
#include "testform.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

enum class Row { General, Vertex };

// The window after Enter in a box of the row: the row's three texts taken
// up by the conversion, which writes the other row; the domain in force
// when it has ends.
struct DescribedForm : TestForm {
    DescribedForm(Row row, std::array<const char*, 3> texts, const char* x0 = nullptr,
                  const char* x1 = nullptr)
    {
        const int first = row == Row::General ? 0 : 3;
        for (int i = 0; i < 3; ++i)
            coefficientBoxes[first + i].contents = texts[i];
        state.generalRowIsSource = row == Row::General;
        updateCoefficients(state);
        if (x0 != nullptr) {
            domainInForceCheck.state = CheckState::Checked;
            domainEndBoxes[0].contents = x0;
            domainEndBoxes[1].contents = x1;
        }
    }
};

struct DescriptionCase {
    const char* name;
    Row row;
    std::array<const char*, 3> texts;
    const char* x0;  // nullptr: no domain in force
    const char* x1;
    // The sentence, clause by clause: the function in both forms, the shape,
    // the intercepts, the domain.
    const char* function;
    const char* shape;
    const char* intercepts;
    const char* domain;
};

// clang-format off
const DescriptionCase descriptionCases[] = {
    {"the start: y = x² from the vertex row, touching the axis", Row::Vertex, {" 1", " 0", " 0"},
     nullptr, nullptr,
     "標準形 y = x² のグラフ。一般形では y = x²。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸とは (0, 0) で接します。", ""},
    {"b = 2 after Enter: opening up, two x-intercepts", Row::General, {" 1", "2", " 0"},
     nullptr, nullptr,
     "一般形 y = x² + 2x のグラフ。標準形では y = (x + 1)² − 1。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (-1, -1)、軸は直線 x = -1。",
     "y 軸との交点は (0, 0)。x 軸との交点は (-2, 0) と (0, 0)。", ""},
    {"opening down over a domain: maximum at the vertex, minimum at an end", Row::General,
     {"-1", "2", "3"}, "-5", " 5",
     "一般形 y = -x² + 2x + 3 のグラフ。標準形では y = -(x − 1)² + 4。",
     "グラフは下に開いた放物線（上に凸）で、頂点は (1, 4)、軸は直線 x = 1。",
     "y 軸との交点は (0, 3)。x 軸との交点は (-1, 0) と (3, 0)。",
     "定義域 -5 ≦ x ≦ 5 では、最大値は 4（x = 1 のとき）、最小値は -32（x = -5 のとき）。"},
    {"no x-intercept", Row::General, {"1", "0", "1"}, nullptr, nullptr,
     "一般形 y = x² + 1 のグラフ。標準形では y = x² + 1。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (0, 1)、軸は直線 x = 0。",
     "y 軸との交点は (0, 1)。x 軸との共有点はありません。", ""},
    {"the vertex row typed: irrational x-intercepts to 15 digits", Row::Vertex,
     {"2", "3", "-4"}, nullptr, nullptr,
     "標準形 y = 2(x − 3)² − 4 のグラフ。一般形では y = 2x² − 12x + 14。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (3, -4)、軸は直線 x = 3。",
     "y 軸との交点は (0, 14)。x 軸との交点は (1.58578643762691, 0) と (4.41421356237309, 0)。", ""},
    {"a negative p and a fractional a", Row::Vertex, {"-0.5", "-1", "2"}, nullptr, nullptr,
     "標準形 y = -0.5(x + 1)² + 2 のグラフ。一般形では y = -0.5x² − x + 1.5。",
     "グラフは下に開いた放物線（上に凸）で、頂点は (-1, 2)、軸は直線 x = -1。",
     "y 軸との交点は (0, 1.5)。x 軸との交点は (-3, 0) と (1, 0)。", ""},
    {"a = 0: a straight line", Row::General, {"0", "1", "2"}, nullptr, nullptr,
     "一般形 y = x + 2 のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, 2)。x 軸との交点は (-2, 0)。", ""},
    {"a = b = 0: a line parallel to the axis", Row::General, {"0", "0", "-3"}, nullptr, nullptr,
     "一般形 y = -3 のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, -3)。x 軸との共有点はありません。", ""},
    {"y = 0: the line lies on the axis", Row::General, {"0", "0", "0"}, nullptr, nullptr,
     "一般形 y = 0 のグラフ。a = 0 なので標準形はありません。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, 0)。x 軸と重なります。", ""},
    {"a line from the vertex row, over a domain: extremes at the ends", Row::Vertex,
     {"0", "5", "1"}, " 1", " 3",
     "標準形 y = 1 のグラフ。一般形では y = 1。",
     "グラフは直線で、頂点はありません。",
     "y 軸との交点は (0, 1)。x 軸との共有点はありません。",
     "定義域 1 ≦ x ≦ 3 では、最大値は 1（x = 1、x = 3 のとき）、最小値は 1（x = 1、x = 3 のとき）。"},
    {"equal ends: the maximum at both", Row::General, {"0.2", "0", "0"}, "-5", " 5",
     "一般形 y = 0.2x² のグラフ。標準形では y = 0.2x²。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (0, 0)、軸は直線 x = 0。",
     "y 軸との交点は (0, 0)。x 軸とは (0, 0) で接します。",
     "定義域 -5 ≦ x ≦ 5 では、最大値は 5（x = -5、x = 5 のとき）、最小値は 0（x = 0 のとき）。"},
    {"the vertex at an end is told once", Row::General, {"1", "-10", "25"}, "-5", " 5",
     "一般形 y = x² − 10x + 25 のグラフ。標準形では y = (x − 5)²。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (5, 0)、軸は直線 x = 5。",
     "y 軸との交点は (0, 25)。x 軸とは (5, 0) で接します。",
     "定義域 -5 ≦ x ≦ 5 では、最大値は 100（x = -5 のとき）、最小値は 0（x = 5 のとき）。"},
    {"a reversed domain compares its ends", Row::General, {"1", "1", "0"}, " 3", "-2",
     "一般形 y = x² + x のグラフ。標準形では y = (x + 0.5)² − 0.25。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (-0.5, -0.25)、軸は直線 x = -0.5。",
     "y 軸との交点は (0, 0)。x 軸との交点は (-1, 0) と (0, 0)。",
     "定義域 3 ≦ x ≦ -2（左端が右端より大きいので、両端の値だけを比べます）では、"
     "最大値は 12（x = 3 のとき）、最小値は 2（x = -2 のとき）。"},
    {"an infinite end: no maximum", Row::General, {"1", "-1", "0"}, "-1e400", " 2",
     "一般形 y = x² − x のグラフ。標準形では y = (x − 0.5)² − 0.25。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (0.5, -0.25)、軸は直線 x = 0.5。",
     "y 軸との交点は (0, 0)。x 軸との交点は (0, 0) と (1, 0)。",
     "定義域 -∞ ≦ x ≦ 2 では、最大値はありません、最小値は -0.25（x = 0.5 のとき）。"},
    {"coefficients beyond a double: no crash, no intercepts reckoned", Row::Vertex,
     {"1e308", "1e308", "0"}, nullptr, nullptr,
     "標準形 y = 1e+308(x − 1e+308)² のグラフ。一般形では y = 1e+308x² − ∞x + ∞。",
     "グラフは上に開いた放物線（下に凸）で、頂点は (1e+308, 0)、軸は直線 x = 1e+308。",
     "y 軸との交点は (0, ∞)。x 軸との共有点は求められません。", ""},
};
// clang-format on

TEST(DescribePlot, TellsTheFunctionItsShapeInterceptsAndExtremes)
{
    for (const DescriptionCase& c : descriptionCases) {
        SCOPED_TRACE(c.name);
        DescribedForm t(c.row, c.texts, c.x0, c.x1);
        EXPECT_EQ(std::string(c.function) + c.shape + c.intercepts + c.domain,
                  describePlot(t.state));
        EXPECT_EQ(std::string(c.shape) + c.domain, summarizePlot(t.state));
    }
}

// (x + 0.1)², typed as 1, 0.2, 0.01: b² − 4ac leaves a residue of the
// double arithmetic, which counts as zero, and the vertex is the one the
// box shows, not the residue the state holds.
TEST(DescribePlot, ADiscriminantThatCancelsTouchesTheAxisOnce)
{
    DescribedForm t(Row::General, {"1", "0.2", "0.01"});
    ASSERT_NE(0, t.state.coefB * t.state.coefB - (4 * t.state.coefA) * t.state.coefC);
    t.coefficientBoxes[5].contents = " 0";  // q, written without the residue
    const std::string text = describePlot(t.state);
    EXPECT_NE(std::string::npos, text.find("頂点は (-0.1, 0)、")) << text;
    EXPECT_NE(std::string::npos, text.find("x 軸とは (-0.1, 0) で接します。")) << text;
}

// Text typed into a box and not taken up by Enter does not describe the
// plot: a domain Enter plots the stored coefficients.
TEST(DescribePlot, TextNotTakenUpGivesWayToTheStoredValue)
{
    DescribedForm t(Row::General, {"1", "2", "0"}, "-5", " 5");
    t.coefficientBoxes[1].contents = "3";
    t.coefficientBoxes[4].contents = "7";
    const std::string text = describePlot(t.state);
    EXPECT_NE(std::string::npos, text.find("y = x² + 2x のグラフ")) << text;
    EXPECT_NE(std::string::npos, text.find("頂点は (-1, -1)")) << text;
}

// The domain is told only while it is in force, and the extremes whether
// or not their markers are shown.
TEST(DescribePlot, TheDomainOnlyWhileInForce)
{
    DescribedForm t(Row::General, {"1", "0", "0"}, "-1", " 2");
    EXPECT_NE(std::string::npos, describePlot(t.state).find("最大値は 4（x = 2 のとき）"));
    t.domainInForceCheck.state = CheckState::Unchecked;
    EXPECT_EQ(std::string::npos, describePlot(t.state).find("定義域"));
}

}  // namespace
