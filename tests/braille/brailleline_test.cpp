// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/brailleline.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

namespace {

// A reading, its Braille worked out by hand from the named public source,
// and what the row shows. The sources in brackets are listed in full in
// docs/braille.md.
struct Sentence {
    const char* name;
    const char* reading;
    const char* cells;
    const char* source;
};

void PrintTo(const Sentence& s, std::ostream* os) { *os << s.name; }

// clang-format off
const Sentence Sentences[] = {
    // Kana by 日本点字表記法 (日本点字委員会).
    {"SeionAndWordSpaces", "シタニ トツノ", "⠳⠕⠇⠀⠞⠝⠎",
     "清音 table and 分かち書き: [Q3]; [brltty]"},
    {"DakuonAndTheParticleWa", "グラフワ", "⠐⠩⠑⠭⠄",
     "濁音符 (dot 5) before the 清音; は read ワ: [Q3]; [kisoku]"},
    {"Handakuon", "プラス", "⠠⠭⠑⠹",
     "半濁音符 (dot 6) before the ハ row: [Q3]"},
    {"YoonAndLongVowel", "チョーテン", "⠈⠞⠒⠟⠴",
     "拗音符 (dot 4) + オ-column kana; 長音符 (dots 25): [Q3]; [brltty] ー"},
    {"YoonDakuon", "ギャクスー", "⠘⠡⠩⠹⠒",
     "拗濁音符 (dots 45) + ア-column kana: [Q3]; [hashidate] braille.xml ぎゃ"},
    {"YoonHandakuonAndSokuon", "ハッピャク", "⠥⠂⠨⠥⠩",
     "促音符 (dot 2); 拗半濁音符 (dots 46): [Q3]; [brltty] ッ"},
    {"PeriodTakesTwoBlanks", "ソーデス。 ツキ", "⠺⠒⠐⠟⠹⠲⠀⠀⠝⠣",
     "句点 (dots 256) then two blanks: [kisoku]; [brltty] 。"},
    {"CommaTakesOneBlank", "デ、 チョー", "⠐⠟⠰⠀⠈⠞⠒",
     "読点 (dots 56) then one blank: [kisoku]; [hashidate] braille.xml 、"},
    {"CornerBrackets", "「ナニ」", "⠤⠅⠇⠤",
     "第1カギ (dots 36) both sides: [hashidate] braille.xml; [engine]"},
    {"Parentheses", "（ヤク）", "⠶⠌⠩⠶",
     "第1カッコ (dots 2356) both sides: [brltty] ( ); [hashidate] braille.xml"},
    // Numbers.
    {"NumberSign", "$12$", "⠼⠁⠃",
     "数符 (dots 3456), digits as the ア/ラ-row shapes: [dohow]; [hashidate] braille.xml"},
    {"JoinerBeforeTheAColumn", "$3$イジョー", "⠼⠉⠤⠃⠘⠺⠒",
     "つなぎ符 (dots 36) before an ア/ラ-row kana after a number: [dohow]"},
    {"NoJoinerBeforeOtherKana", "$2$テン", "⠼⠃⠟⠴",
     "only the ア and ラ rows share the digits' shapes: [dohow]; [Q3]"},
    {"NegativeDecimal", "$-4.3$", "⠰⠔⠼⠙⠂⠉",
     "数式指示符 (dots 56) where no number begins; − (dots 35); 小数点 (dot 2): [obara]; [hashidate] equation.xml"},
    {"LetterAfterANumber", "$2a+3b$", "⠼⠃⠰⠁⠢⠼⠉⠰⠃",
     "a to j after a number take dots 56: [hashidate] BrailleFormula.java; [engine] quoting 点字学習指導の手引: 3x=a+2b"},
    {"JoinerAfterALetter", "$x$ジク", "⠰⠭⠤⠐⠳⠩",
     "a letter's sign lasts until a つなぎ符 or a blank: [dohow]"},
    // Formulas by 点字数学記号 (日本点字委員会).
    {"GeneralForm", "$y=x^2-6x+7$", "⠰⠽⠒⠒⠭⠣⠔⠼⠋⠭⠢⠼⠛",
     "= (25 25), + (26), − (35), the square (126): [hashidate] equation.xml; [engine] quoting 点字学習指導の手引: x²+2x+1=0"},
    {"LineThroughTwoPoints", "$y=2x+1$", "⠰⠽⠒⠒⠼⠃⠭⠢⠼⠁",
     "a line, the formula whole without blanks: [engine] quoting 点字学習指導の手引: y=2x+1"},
    {"Constant", "$y=3$", "⠰⠽⠒⠒⠼⠉", "a constant: [hashidate] equation.xml ="},
    {"VertexForm", "$y=(x-3)^2-2$", "⠰⠽⠒⠒⠦⠭⠔⠼⠉⠴⠣⠔⠼⠃",
     "parentheses (236 … 356): [hashidate] equation.xml ( ); [engine] quoting 点字学習指導の手引: √(x+1)"},
    {"Cube", "$x^3$", "⠰⠭⠩", "the cube (146): [hashidate] equation.xml 立方; [engine] quoting 点字学習指導の手引: 7³"},
    {"OtherPower", "$x^{10}$", "⠰⠭⠘⠼⠁⠚",
     "右肩添字 (dots 45) and the exponent: [hashidate] equation.xml; [engine] quoting 点字学習指導の手引: x^10"},
    {"SixthAsAFraction", "$\\frac{1}{6}$", "⠰⠷⠼⠁⠌⠼⠋⠾",
     "分数 (12356) numerator, bar (34), denominator (23456): [hashidate] equation.xml; [engine] quoting 点字学習指導の手引: 1/2"},
    {"NegativeFraction", "$-\\frac{1}{6}$", "⠰⠔⠷⠼⠁⠌⠼⠋⠾",
     "a sign before a fraction: [hashidate] equation.xml; [kawara60] (分数 begins → 数式指示符)"},
    {"SurdDifference", "$3-\\sqrt{2}$", "⠼⠉⠔⠜⠼⠃",
     "root (dots 345) before its number; no 数式指示符 before a 数符: [hashidate] equation.xml; [kawara60]"},
    {"SurdTimesANumber", "$2\\sqrt{3}$", "⠼⠃⠜⠼⠉", "root after its coefficient: [hashidate] equation.xml"},
    {"RootOfASum", "$\\sqrt{x+1}$", "⠰⠜⠦⠭⠢⠼⠁⠴",
     "a root of more than one element in parentheses: [engine] quoting 点字学習指導の手引: √(x+1); [hashidate] equation.xml"},
    {"PlusOrMinus", "$x=3±\\sqrt{2}$", "⠰⠭⠒⠒⠼⠉⠢⠔⠜⠼⠃",
     "± (26 35): [hashidate] equation.xml; [engine]"},
    {"VertexPoint", "テン $(3,-2)$ デス。", "⠟⠴⠀⠰⠦⠼⠉⠀⠡⠴⠵⠀⠰⠔⠼⠃⠴⠀⠐⠟⠹⠲",
     "the comma: [hashidate] only (2, a blank), so in words カンマ; the formula starts again after them"},
    {"AtMostInWords", "$-1≦x$", "⠰⠔⠼⠁⠀⠈⠺⠒⠅⠓⠀⠃⠪⠒⠙⠀⠰⠭",
     "≦: [hashidate] (235 235) and [engine] (35 35 25 25) disagree: in words"},
    {"InfinityInWords", "$\\infty$", "⠽⠐⠫⠴⠐⠕⠃",
     "∞: one source only ([hashidate] 123456): in words ムゲンダイ"},
    // The program's sentences.
    {"DescriptionOfTheCurve",
     "$y=x^2-6x+7$ ノ グラフワ シタニ トツノ ホーブツセンデ、 チョーテンワ テン $(3,-2)$ デス。",
     "⠰⠽⠒⠒⠭⠣⠔⠼⠋⠭⠢⠼⠛⠀⠎⠀⠐⠩⠑⠭⠄⠀⠳⠕⠇⠀⠞⠝⠎⠀⠮⠒⠐⠭⠝⠻⠴⠐⠟⠰⠀⠈⠞⠒⠟⠴⠄⠀⠟⠴⠀"
     "⠰⠦⠼⠉⠀⠡⠴⠵⠀⠰⠔⠼⠃⠴⠀⠐⠟⠹⠲",
     "the rows above together"},
    {"EmptyDomain", "コレヲ ミタス $x$ ワ アリマセン。", "⠪⠛⠔⠀⠷⠕⠹⠀⠰⠭⠀⠄⠀⠁⠓⠵⠻⠴⠲",
     "the particle を is ヲ (dots 35) as printed, は is written ワ: [kisoku]; [brltty] ヲ"},
    {"TracePoint", "$x=2$、 $y=4$", "⠰⠭⠒⠒⠼⠃⠰⠀⠰⠽⠒⠒⠼⠙",
     "two formulas parted by a 読点 and its blank: [kisoku]; [obara]"},
    {"TwoSentencesOnALine", "グラフ。 $y=3$ デス。", "⠐⠩⠑⠭⠲⠀⠀⠰⠽⠒⠒⠼⠉⠀⠐⠟⠹⠲",
     "two blanks between sentences, none at the line's end: [kisoku]"},
};
// clang-format on

class BrailleSentence : public testing::TestWithParam<Sentence> {};

TEST_P(BrailleSentence, IsWrittenAsTheSourceWritesIt)
{
    const Sentence& s = GetParam();
    const BrailleLine line = brailleLine(s.reading);
    EXPECT_EQ(line.cells, s.cells) << s.reading << "\nrule and source: " << s.source;
    EXPECT_TRUE(line.complete) << s.reading;
}

INSTANTIATE_TEST_SUITE_P(Rules, BrailleSentence, testing::ValuesIn(Sentences),
                         [](const testing::TestParamInfo<Sentence>& info) {
                             return std::string(info.param.name);
                         });

// A reading outside the markup, and the line the writer gives for it.
struct OddReading {
    const char* name;
    std::string reading;
    const char* cells;
    bool complete;
};

void PrintTo(const OddReading& r, std::ostream* os) { *os << r.name; }

// clang-format off
const OddReading OddReadings[] = {
    {"Empty", "", "", true},
    {"OnlySpaces", "  \u3000 ", "", true},
    {"SpacesAroundAWordAreDropped", " ア  イ ", "⠁⠀⠃", true},
    {"PeriodAtTheEndLeavesNoBlank", "ア。 ", "⠁⠲", true},
    {"LoneFormulaMark", "$", "", false},
    {"UnclosedFormulaRunsToTheEnd", "テン $x", "⠟⠴⠀⠰⠭", false},
    {"EmptyFormula", "ア $$ イ", "⠁⠀⠃", true},
    {"LatinOutsideAFormula", "x ジク", "⠐⠳⠩", false},
    {"LetterTheFormulasDoNotUse", "$z+1$", "⠰⠢⠼⠁", false},
    {"UnknownCommand", "$\\pi$", "", false},
    {"BackslashAtTheEnd", "$x\\$", "⠰⠭", false},
    {"FractionWithoutItsBraces", "$\\frac12$", "⠰⠷⠌⠾⠼⠁⠃", false},
    {"UnclosedBrace", "$\\frac{1}{6$", "⠰⠷⠼⠁⠌⠼⠋⠾", false},
    {"StrayClosingBrace", "$x}$", "⠰⠭", false},
    {"PowerWithoutExponent", "$x^$", "⠰⠭⠘", false},
    {"SmallKanaAlone", "ャ", "", false},
    {"SoundsBrailleWritesWithOtherSigns", "ファ ヴ", "⠭", false},
    {"HalfWidthKatakana", "\uFF71", "", false},
    {"Kanji", "点", "", false},
    {"StrayContinuationByte", "ア\x80イ", "⠁⠃", false},
    {"TruncatedSequence", "ア\xE3\x81", "⠁", false},
    {"OverlongSlash", "\xC0\xAF", "", false},
    {"EncodedSurrogate", "\xED\xA0\x80", "", false},
    {"NulByte", std::string("ア\0イ", 7), "⠁⠃", false},
};
// clang-format on

class OddBrailleReading : public testing::TestWithParam<OddReading> {};

TEST_P(OddBrailleReading, GivesADefinedLine)
{
    const OddReading& r = GetParam();
    const BrailleLine line = brailleLine(r.reading);
    EXPECT_EQ(line.cells, r.cells);
    EXPECT_EQ(line.complete, r.complete);
}

// Groups nested far deeper than any formula: the writer stops going down
// (no recursion runs out of stack) and says the line is not whole.
TEST(OddBrailleReading, DeepNestingIsCutShort)
{
    std::string reading = "$";
    for (int i = 0; i < 100000; ++i)
        reading += "\\sqrt{";
    const BrailleLine line = brailleLine(reading + "x$");
    EXPECT_FALSE(line.complete);
    EXPECT_EQ(line.cells.rfind("⠰⠜⠦⠜⠦", 0), 0u) << "starts as a root of a root";
    EXPECT_LT(line.cells.size(), reading.size());
}

// Whether text is UTF-8 of six-dot Braille characters only, with no blank
// cell at either end. Each such character is E2 A0 80 to E2 A0 BF.
bool isBrailleLine(std::string_view text)
{
    constexpr std::string_view Blank = "\u2800";
    if (text.size() % 3 != 0 || text.starts_with(Blank) || text.ends_with(Blank))
        return false;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto middle = static_cast<unsigned char>(text[i + 1]);
        const auto last = static_cast<unsigned char>(text[i + 2]);
        if (lead != 0xE2 || middle != 0xA0 || last < 0x80 || last > 0xBF)
            return false;
    }
    return true;
}

// Readings pieced together at random from the markup's parts and from
// stray bytes: whatever comes, the line is six-dot cells only.
TEST(OddBrailleReading, AnyReadingGivesSixDotCellsOnly)
{
    constexpr std::array<std::string_view, 34> Pieces{
        "キ", "ャ", "ョ", "ガ", "パ", "ー", "ッ", "ン", "ア", "ァ", "ヴ", "ぎ", "ゅ",
        " ", "\u3000", "、", "。", "「", "）", "$", "\\frac", "\\sqrt", "\\infty", "\\",
        "{", "}", "^", "2", ".", "x", "a", "-", "≦", "\xE3"};
    std::mt19937 random(20270103);
    std::uniform_int_distribution<std::size_t> piece(0, Pieces.size() - 1);
    std::uniform_int_distribution<int> length(0, 40);
    for (int n = 0; n < 20000; ++n) {
        std::string reading;
        for (int k = length(random); k > 0; --k)
            reading += Pieces[piece(random)];
        const BrailleLine line = brailleLine(reading);
        ASSERT_TRUE(isBrailleLine(line.cells)) << reading;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, OddBrailleReading, testing::ValuesIn(OddReadings),
                         [](const testing::TestParamInfo<OddReading>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
