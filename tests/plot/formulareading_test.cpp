// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/formulareading.h"

#include "braille/brailleline.h"
#include "curveform.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace {

// A curve's formulas as the description writes them, their readings and
// their Braille. The dots are worked out by hand from the rules of
// 点字数学記号 and 日本点字表記法 listed in docs/braille.md, whose sources
// the brackets name.
struct FormulaCase {
    const char* name;
    Row row;
    std::array<const char*, 3> texts;
    const char* source;  // the reading of the source row's form
    const char* sourceCells;
    const char* other;  // the other form, "" for a line or a constant
    const char* otherCells;
    const char* rules;
};

void PrintTo(const FormulaCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const FormulaCase Cases[] = {
    {"TheStartFromTheVertexRow", Row::Vertex, {"1", "0", "0"},
     "$y=x^2$", "⠰⠽⠒⠒⠭⠣", "$y=x^2$", "⠰⠽⠒⠒⠭⠣",
     "数式指示符 56, = 25 25, the square 126: [obara]; [hashidate]; [engine]"},
    {"IntegersBothForms", Row::General, {"1", "-6", "7"},
     "$y=x^2-6x+7$", "⠰⠽⠒⠒⠭⠣⠔⠼⠋⠭⠢⠼⠛", "$y=(x-3)^2-2$", "⠰⠽⠒⠒⠦⠭⠔⠼⠉⠴⠣⠔⠼⠃",
     "− 35, + 26, 数符 3456, ( ) 236 356: [hashidate]; [engine]"},
    {"FractionsInTheVertexForm", Row::General, {"3", "1", "0"},
     "$y=3x^2+x$", "⠰⠽⠒⠒⠼⠉⠭⠣⠢⠭",
     "$y=3(x+\\frac{1}{6})^2-\\frac{1}{12}$", "⠰⠽⠒⠒⠼⠉⠦⠭⠢⠷⠼⠁⠌⠼⠋⠾⠴⠣⠔⠷⠼⠁⠌⠼⠁⠃⠾",
     "fraction 12356 … 34 … 23456, each number with its 数符: [hashidate]; [engine]; [kawara60]"},
    {"NegativeDecimalLead", Row::Vertex, {"-0.5", "-1", "0.25"},
     "$y=-0.5(x+1)^2+0.25$", "⠰⠽⠒⠒⠔⠼⠚⠂⠑⠦⠭⠢⠼⠁⠴⠣⠢⠼⠚⠂⠃⠑",
     "$y=-0.5x^2-x-0.25$", "⠰⠽⠒⠒⠔⠼⠚⠂⠑⠭⠣⠔⠭⠔⠼⠚⠂⠃⠑",
     "小数点 2, a negative number 35 3456 …, a coefficient -1 as its sign: [hashidate]; [engine]"},
    {"DecimalsAsTyped", Row::Vertex, {"2.1", "-3.9", "2.4"},
     "$y=2.1(x+3.9)^2+2.4$", "⠰⠽⠒⠒⠼⠃⠂⠁⠦⠭⠢⠼⠉⠂⠊⠴⠣⠢⠼⠃⠂⠙",
     "$y=2.1x^2+16.38x+34.341$", "⠰⠽⠒⠒⠼⠃⠂⠁⠭⠣⠢⠼⠁⠋⠂⠉⠓⠭⠢⠼⠉⠙⠂⠉⠙⠁",
     "小数点 2: [hashidate]; [engine]"},
    {"ALineHasOneForm", Row::General, {"0", "2", "1"},
     "$y=2x+1$", "⠰⠽⠒⠒⠼⠃⠭⠢⠼⠁", "", "",
     "y=2x+1, 『点字学習指導の手引』's example: [engine]"},
    {"AConstantFromTheVertexRow", Row::Vertex, {"0", "5", "-1"},
     "$y=-1$", "⠰⠽⠒⠒⠔⠼⠁", "", "", "a negative number: [hashidate]; [engine]"},
    {"TheZeroFunction", Row::General, {"0", "0", "0"},
     "$y=0$", "⠰⠽⠒⠒⠼⠚", "", "", "0 in the shape of ロ 245: [dohow]"},
    {"AnExponentFormInWords", Row::General, {"2e300", "0", "1"},
     "$y=2$ カケル $10$ ノ $300$ ジョー $x^2+1$",
     "⠰⠽⠒⠒⠼⠃⠀⠡⠫⠙⠀⠼⠁⠚⠀⠎⠀⠼⠉⠚⠚⠀⠘⠺⠒⠀⠰⠭⠣⠢⠼⠁",
     "$y=2$ カケル $10$ ノ $300$ ジョー $x^2+1$",
     "⠰⠽⠒⠒⠼⠃⠀⠡⠫⠙⠀⠼⠁⠚⠀⠎⠀⠼⠉⠚⠚⠀⠘⠺⠒⠀⠰⠭⠣⠢⠼⠁",
     "no sign for × in the markup: 2 × 10 の 300 乗 in kana between blanks (docs/braille.md)"},
    {"ARoundedNumberIsAbout", Row::General, {"1", "0", "12345678901234567890123456789"},
     "$y=x^2+$ ヤク $1.23456789012346$ カケル $10$ ノ $28$ ジョー",
     "⠰⠽⠒⠒⠭⠣⠢⠀⠌⠩⠀⠼⠁⠂⠃⠉⠙⠑⠋⠛⠓⠊⠚⠁⠃⠉⠙⠋⠀⠡⠫⠙⠀⠼⠁⠚⠀⠎⠀⠼⠃⠓⠀⠘⠺⠒",
     "$y=x^2+$ ヤク $1.23456789012346$ カケル $10$ ノ $28$ ジョー",
     "⠰⠽⠒⠒⠭⠣⠢⠀⠌⠩⠀⠼⠁⠂⠃⠉⠙⠑⠋⠛⠓⠊⠚⠁⠃⠉⠙⠋⠀⠡⠫⠙⠀⠼⠁⠚⠀⠎⠀⠼⠃⠓⠀⠘⠺⠒",
     "約 read ヤク, as the print has 約 before a rounded number: 清音 [Q3]"},
    {"TooLargeToDrawHasNoFormula", Row::General, {"1e400", "0", "0"}, "", "", "", "", ""},
};
// clang-format on

class FormulaReading : public testing::TestWithParam<FormulaCase> {};

TEST_P(FormulaReading, WritesBothFormsInBraille)
{
    const FormulaCase& c = GetParam();
    CurveForm form;
    const FormulaReadings readings = formulaReadings(form.plotted({c.row, c.texts}));
    const BrailleLine source = brailleLine(readings.source());
    const BrailleLine other = brailleLine(readings.other());
    EXPECT_EQ(readings.source(), c.source) << c.rules;
    EXPECT_EQ(source.cells, c.sourceCells) << c.rules;
    EXPECT_TRUE(source.complete);
    EXPECT_EQ(readings.other(), c.other) << c.rules;
    EXPECT_EQ(other.cells, c.otherCells) << c.rules;
    EXPECT_TRUE(other.complete);
}

INSTANTIATE_TEST_SUITE_P(Curves, FormulaReading, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FormulaCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
