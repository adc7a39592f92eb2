// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotreading.h"

#include "braille/brailleline.h"
#include "curveform.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One sentence of a curve's description, its reading and its Braille, the
// dots worked out by hand from the rules in docs/braille.md, whose sources
// the brackets name.
struct SentenceCase {
    const char* name;
    Row row;
    std::array<const char*, 3> texts;
    const char* x0;  // nullptr: no domain in force
    const char* x1;
    std::size_t line;  // which of the plot's readings
    const char* reading;
    const char* cells;
    const char* rules;
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const SentenceCase Sentences[] = {
    {"TheShapeVertexAndAxis", Row::General, {"1", "-6", "7"}, nullptr, nullptr, 0,
     "$y=x^2-6x+7$ ノ グラフワ シタニ トツノ ホーブツセンデ、 チョーテンワ テン $(3,-2)$、 ジクワ チョクセン $x=3$ デス。",
     "⠰⠽⠒⠒⠭⠣⠔⠼⠋⠭⠢⠼⠛⠀⠎⠀⠐⠩⠑⠭⠄⠀⠳⠕⠇⠀⠞⠝⠎⠀⠮⠒⠐⠭⠝⠻⠴⠐⠟⠰⠀⠈⠞⠒⠟⠴⠄⠀⠟⠴⠀⠰⠦⠼⠉⠀⠡⠴⠵⠀⠰⠔⠼⠃⠴⠰⠀⠐⠳⠩⠄⠀⠈⠞⠩⠻⠴⠀⠰⠭⠒⠒⠼⠉⠀⠐⠟⠹⠲",
     "the example of docs/braille.md: [Q3]; [kisoku]; [hashidate]; [engine]"},
    {"SurdsWithPlusMinus", Row::General, {"1", "-6", "7"}, nullptr, nullptr, 2,
     "$y$ ジクトノ コーテンワ テン $(0,7)$ デ、 $x$ ジクトノ キョーユーテンノ $x$ ザヒョーワ $3±\\sqrt{2}$ （ヤク $1.59$、 $4.41$）デス。",
     "⠰⠽⠀⠐⠳⠩⠞⠎⠀⠪⠒⠟⠴⠄⠀⠟⠴⠀⠰⠦⠼⠚⠀⠡⠴⠵⠀⠼⠛⠴⠀⠐⠟⠰⠀⠰⠭⠀⠐⠳⠩⠞⠎⠀⠈⠪⠒⠬⠒⠟⠴⠎⠀⠰⠭⠀⠐⠱⠈⠮⠒⠄⠀⠼⠉⠢⠔⠜⠼⠃⠀⠶⠌⠩⠀⠼⠁⠂⠑⠊⠰⠀⠼⠙⠂⠙⠁⠶⠐⠟⠹⠲",
     "± 26 35, root 345: [hashidate]; [engine]; the comma in words (カンマ): docs/braille.md"},
    {"AFractionalMinimum", Row::General, {"3", "1", "0"}, nullptr, nullptr, 3,
     "サイショーチワ $-\\frac{1}{12}$ （ヤク $-0.0833$、 $x=-\\frac{1}{6}$ ノ トキ）デ、 サイダイチワ アリマセン。",
     "⠱⠃⠈⠺⠒⠗⠄⠀⠰⠔⠷⠼⠁⠌⠼⠁⠃⠾⠀⠶⠌⠩⠀⠰⠔⠼⠚⠂⠚⠓⠉⠉⠰⠀⠰⠭⠒⠒⠔⠷⠼⠁⠌⠼⠋⠾⠀⠎⠀⠞⠣⠶⠐⠟⠰⠀⠱⠃⠐⠕⠃⠗⠄⠀⠁⠓⠵⠻⠴⠲",
     "fraction 12356 … 34 … 23456: [hashidate]; [engine]; [kawara60]; 第1カッコ 2356: [brltty]"},
    {"ALineHasASlope", Row::General, {"0", "2", "1"}, "-∞", "∞", 0,
     "$y=2x+1$ ワ $1$ジ カンスーデ、 グラフワ カタムキ $2$ ノ チョクセンデス。",
     "⠰⠽⠒⠒⠼⠃⠭⠢⠼⠁⠀⠄⠀⠼⠁⠐⠳⠀⠡⠴⠹⠒⠐⠟⠰⠀⠐⠩⠑⠭⠄⠀⠡⠕⠽⠣⠀⠼⠃⠀⠎⠀⠈⠞⠩⠻⠴⠐⠟⠹⠲",
     "a kana written on after a number (1ジ): [dohow]; 濁音符 5: [Q3]"},
    {"NeitherExtremeOverEveryX", Row::General, {"0", "2", "1"}, "-∞", "∞", 2,
     "テイギイキ（スベテノ $x$）デワ、 サイダイチモ サイショーチモ アリマセン。",
     "⠟⠃⠐⠣⠃⠣⠶⠹⠐⠯⠟⠎⠀⠰⠭⠶⠐⠟⠄⠰⠀⠱⠃⠐⠕⠃⠗⠾⠀⠱⠃⠈⠺⠒⠗⠾⠀⠁⠓⠵⠻⠴⠲",
     "第1カッコ 2356: [brltty]; [hashidate]; エ段の長音 written イ (テイ): [kisoku]"},
    {"AConstantOverADomain", Row::General, {"0", "0", "3"}, "1", "4", 2,
     "テイギイキ（$x$ ガ $1$ イジョー $4$ イカ）デワ、 スベテノ $x$ デ アタイワ $3$ ナノデ、 サイダイチモ サイショーチモ $3$ デス。",
     "⠟⠃⠐⠣⠃⠣⠶⠰⠭⠀⠐⠡⠀⠼⠁⠀⠃⠘⠺⠒⠀⠼⠙⠀⠃⠡⠶⠐⠟⠄⠰⠀⠹⠐⠯⠟⠎⠀⠰⠭⠀⠐⠟⠀⠁⠕⠃⠄⠀⠼⠉⠀⠅⠎⠐⠟⠰⠀⠱⠃⠐⠕⠃⠗⠾⠀⠱⠃⠈⠺⠒⠗⠾⠀⠼⠉⠀⠐⠟⠹⠲",
     "以上 and 以下 in words, as the print has them: docs/braille.md"},
    {"AnEmptyDomain", Row::General, {"1", "0", "-2"}, "2", "-5", 3,
     "テイギイキノ ヒダリハシガ ミギハシヨリ オオキイノデ、 テイギイキニ アテハマル $x$ ワ アリマセン。",
     "⠟⠃⠐⠣⠃⠣⠎⠀⠧⠐⠕⠓⠥⠳⠐⠡⠀⠷⠐⠣⠥⠳⠜⠓⠀⠊⠊⠣⠃⠎⠐⠟⠰⠀⠟⠃⠐⠣⠃⠣⠇⠀⠁⠟⠥⠵⠙⠀⠰⠭⠀⠄⠀⠁⠓⠵⠻⠴⠲",
     "the particle は read ワ: [kisoku]; 外字符 and x alone: docs/braille.md"},
    {"AnExtremeOffTheGrid", Row::Vertex, {"1", "20", "0"}, nullptr, nullptr, 5,
     "サイショーチノ テンワ グラフノ ハンイ（$-10$ カラ $10$）ノ ソトニ アリマス。",
     "⠱⠃⠈⠺⠒⠗⠎⠀⠟⠴⠄⠀⠐⠩⠑⠭⠎⠀⠥⠴⠃⠶⠰⠔⠼⠁⠚⠀⠡⠑⠀⠼⠁⠚⠶⠎⠀⠺⠞⠇⠀⠁⠓⠵⠹⠲",
     "a negative number 35 3456: [hashidate]; [engine]"},
    // A box's own text may hold anything: the reading leaves it out.
    {"ABoxReadAsZero", Row::General, {"1", "nani", "0"}, nullptr, nullptr, 0,
     "$b$ ノ ランノ モジワ カズトシテ ヨメナイ タメ $0$ トシテ エガイテ イマス。",
     "⠰⠃⠀⠎⠀⠑⠴⠎⠀⠾⠐⠳⠄⠀⠡⠐⠹⠞⠳⠟⠀⠜⠿⠅⠃⠀⠕⠿⠀⠼⠚⠀⠞⠳⠟⠀⠋⠐⠡⠃⠟⠀⠃⠵⠹⠲",
     "a letter alone: 56 and the letter, docs/braille.md; 分かち書き: [kisoku]"},
    {"TooLargeToDraw", Row::General, {"1e400", "0", "0"}, nullptr, nullptr, 0,
     "$a$ ノ ランノ カズワ オオキスギテ、 グラフヲ カケマセン。",
     "⠰⠁⠀⠎⠀⠑⠴⠎⠀⠡⠐⠹⠄⠀⠊⠊⠣⠹⠐⠣⠟⠰⠀⠐⠩⠑⠭⠔⠀⠡⠫⠵⠻⠴⠲",
     "the particle を as ヲ 35: [kisoku]; [brltty]"},
};
// clang-format on

class PlotReading : public testing::TestWithParam<SentenceCase> {};

TEST_P(PlotReading, IsTheSentenceInBraille)
{
    const SentenceCase& c = GetParam();
    CurveForm form;
    form.plotted({c.row, c.texts, c.x0, c.x1});
    const std::vector<std::string> readings = plotReadings(form.plot.record);
    ASSERT_LT(c.line, readings.size());
    const BrailleLine line = brailleLine(readings[c.line]);
    EXPECT_EQ(readings[c.line], c.reading) << c.rules;
    EXPECT_EQ(line.cells, c.cells) << c.rules;
    EXPECT_TRUE(line.complete);
}

INSTANTIATE_TEST_SUITE_P(Sentences, PlotReading, testing::ValuesIn(Sentences),
                         [](const testing::TestParamInfo<SentenceCase>& info) {
                             return std::string(info.param.name);
                         });

// Over a spread of curves and domains every reading is written whole:
// nothing in it lies outside what the Braille writer knows.
TEST(PlotReadings, AreWrittenWholeOverASpread)
{
    // More significant digits than exact arithmetic carries: the boxes'
    // doubles are told.
    static const std::string beyondExact = "1." + std::string(400, '0') + "1";
    const std::array<const char*, 8> numbers{"0",     "1",   "-2", "0.5",
                                             "-3.25", "1/3", "25", beyondExact.c_str()};
    const std::array<std::array<const char*, 2>, 5> domains{
        {{nullptr, nullptr}, {"-3", "2"}, {"2", "-3"}, {"1", "1"}, {"-∞", "4"}}};
    for (Row row : {Row::General, Row::Vertex})
        for (const char* a : numbers)
            for (const char* b : numbers)
                for (const auto& domain : domains) {
                    CurveForm form;
                    form.plotted({row, {a, b, "-1"}, domain[0], domain[1], true});
                    const std::vector<std::string> readings = plotReadings(form.plot.record);
                    EXPECT_FALSE(readings.empty());
                    for (const std::string& reading : readings)
                        EXPECT_TRUE(brailleLine(reading).complete) << reading;
                }
}

}  // namespace
