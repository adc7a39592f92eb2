// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/brailleline.h"

#include "braille/braillecell.h"
#include "braille/formulabraille.h"
#include "braille/kanabraille.h"
#include "braille/utf8.h"

#include <algorithm>

namespace braille {

namespace {

constexpr char32_t FormulaMark = U'$';
constexpr char32_t Period = cell(256);        // 句点
constexpr char32_t Comma = cell(56);          // 読点
constexpr char32_t CornerBracket = cell(36);  // 第1カギ, 「 and 」 alike
constexpr char32_t Parenthesis = cell(2356);  // 第1カッコ, （ and ） alike
constexpr int BlanksAfterPeriod = 2;
constexpr int BlanksAfterComma = 1;

bool isSpace(char32_t c) { return c == U' ' || c == U'\u3000'; }

// The cell of a punctuation mark or bracket, 0 for any other character.
char32_t markCell(char32_t c)
{
    switch (c) {
    case U'。':
        return Period;
    case U'、':
        return Comma;
    case U'「':
    case U'」':
        return CornerBracket;
    case U'（':
    case U'）':
        return Parenthesis;
    default:
        return 0;
    }
}

int blanksAfter(char32_t mark)
{
    return mark == U'。' ? BlanksAfterPeriod : mark == U'、' ? BlanksAfterComma : 0;
}

class LineWriter {
public:
    explicit LineWriter(std::u32string_view reading) : reading_(reading) {}

    BrailleLine write()
    {
        while (at_ < reading_.size())
            writeNext();
        return {encodeUtf8(out_), complete_};
    }

private:
    std::u32string_view reading_;
    std::size_t at_ = 0;
    Cells out_;
    bool complete_ = true;
    int blanksOwed_ = 0;  // blanks before the next cell, none at the line's start
    FormulaEnd lastFormulaEnd_ = FormulaEnd::Other;
    bool afterFormula_ = false;  // the last cells were a formula's

    void owe(int blanks) { blanksOwed_ = std::max(blanksOwed_, blanks); }

    void put(const Cells& cells)
    {
        if (!out_.empty())
            out_.append(static_cast<std::size_t>(blanksOwed_), sign::Blank);
        blanksOwed_ = 0;
        out_ += cells;
        afterFormula_ = false;
    }

    void writeNext()
    {
        const char32_t c = reading_[at_];
        if (c == FormulaMark) {
            writeFormula();
        } else if (isSpace(c)) {
            ++at_;
            owe(1);
        } else if (const char32_t mark = markCell(c)) {
            ++at_;
            put({mark});
            owe(blanksAfter(c));
        } else {
            writeKana();
        }
    }

    void writeFormula()
    {
        const std::size_t start = at_ + 1;
        const std::size_t close = reading_.find(FormulaMark, start);
        const bool closed = close != std::u32string_view::npos;
        const std::size_t end = closed ? close : reading_.size();
        const FormulaCells formula = formulaCells(reading_.substr(start, end - start));
        complete_ = complete_ && closed && formula.complete;
        at_ = closed ? end + 1 : end;
        if (formula.cells.empty())
            return;
        put(formula.cells);
        afterFormula_ = true;
        lastFormulaEnd_ = formula.end;
    }

    // A kana straight after a formula would read as part of it where the
    // formula ends in a letter, or ends in a number and the kana's cell is
    // a digit's (the ア and ラ rows): the つなぎ符 ends the formula first.
    bool needsJoiner(const Cells& kana) const
    {
        if (!afterFormula_ || blanksOwed_ > 0)
            return false;
        return lastFormulaEnd_ == FormulaEnd::Letter
               || (lastFormulaEnd_ == FormulaEnd::Number && isDigitCell(kana.front()));
    }

    void writeKana()
    {
        const KanaSyllable syllable = kanaSyllable(reading_.substr(at_));
        if (syllable.length == 0) {
            complete_ = false;
            ++at_;
            return;
        }
        at_ += syllable.length;
        put(needsJoiner(syllable.cells) ? sign::Joiner + syllable.cells : syllable.cells);
    }
};

}  // namespace

}  // namespace braille

BrailleLine brailleLine(std::string_view reading)
{
    return braille::LineWriter(braille::decodeUtf8(reading)).write();
}
