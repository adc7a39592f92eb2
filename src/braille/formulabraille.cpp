// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/formulabraille.h"

#include "braille/kanabraille.h"

#include <algorithm>
#include <array>

namespace braille {

namespace {

namespace math {
inline constexpr char32_t Plus = cell(26);
inline constexpr char32_t Minus = cell(35);
inline constexpr char32_t EqualsHalf = cell(25);  // = is two of these
inline constexpr char32_t DecimalPoint = cell(2);
inline constexpr char32_t OpenParenthesis = cell(236);
inline constexpr char32_t CloseParenthesis = cell(356);
inline constexpr char32_t Squared = cell(126);
inline constexpr char32_t Cubed = cell(146);
inline constexpr char32_t Power = cell(45);
inline constexpr char32_t FractionOpen = cell(12356);
inline constexpr char32_t FractionBar = cell(34);
inline constexpr char32_t FractionClose = cell(23456);
inline constexpr char32_t Root = cell(345);
}  // namespace math

// Marks written in words, as they are read aloud.
namespace words {
inline constexpr std::u32string_view Comma = U"カンマ";
inline constexpr std::u32string_view AtMost = U"ショーナリ イコール";
inline constexpr std::u32string_view AtLeast = U"ダイナリ イコール";
inline constexpr std::u32string_view Infinity = U"ムゲンダイ";
}  // namespace words

struct Letter {
    char32_t letter;
    char32_t cell;
};
constexpr std::array<Letter, 7> Letters{{{U'a', cell(1)},
                                         {U'b', cell(12)},
                                         {U'c', cell(14)},
                                         {U'p', cell(1234)},
                                         {U'q', cell(12345)},
                                         {U'x', cell(1346)},
                                         {U'y', cell(13456)}}};

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Groups nested deeper than any formula of the program are not written, so
// that no reading runs the writer's recursion out of stack.
constexpr int MaxNesting = 16;

// Writes one formula, keeping what the next cell depends on: whether a
// 数式指示符 is due, whether the last cells were a number, a blank owed.
class FormulaWriter {
public:
    explicit FormulaWriter(std::u32string_view text) : text_(text) {}

    FormulaCells write()
    {
        writeSequence(false);
        return {out_, complete_, end_};
    }

private:
    std::u32string_view text_;
    std::size_t at_ = 0;
    Cells out_;
    bool complete_ = true;
    bool startDue_ = true;  // the next part begins the formula (again)
    bool blankOwed_ = false;
    int nesting_ = 0;
    FormulaEnd end_ = FormulaEnd::Other;

    bool atEnd() const { return at_ >= text_.size(); }
    char32_t peek(std::size_t ahead = 0) const
    {
        return at_ + ahead < text_.size() ? text_[at_ + ahead] : U'\0';
    }

    // Opens a part of the formula whose first cell is first.
    void begin(char32_t first)
    {
        if (blankOwed_)
            out_.push_back(sign::Blank);
        blankOwed_ = false;
        if (startDue_ && first != sign::Number)
            out_.push_back(sign::Foreign);
        startDue_ = false;
    }

    void put(Cells cells, FormulaEnd end)
    {
        begin(cells.front());
        out_ += cells;
        end_ = end;
    }

    void putWords(std::u32string_view kana)
    {
        if (!out_.empty())
            out_.push_back(sign::Blank);
        blankOwed_ = false;
        appendKanaWords(kana, out_);
        blankOwed_ = true;
        startDue_ = true;
        end_ = FormulaEnd::Other;
    }

    void fault() { complete_ = false; }

    // Parts up to the end, or (nested) up to and past the closing brace.
    void writeSequence(bool nested)
    {
        while (!atEnd()) {
            const char32_t c = peek();
            if (c == U'}') {
                ++at_;
                if (nested)
                    return;
                fault();
                continue;
            }
            writePart();
        }
        if (nested)
            fault();  // no closing brace
    }

    void writePart()
    {
        const char32_t c = peek();
        if (c == U' ') {
            ++at_;
        } else if (isDigit(c)) {
            writeNumber();
        } else if (const char32_t letter = letterCell(c)) {
            ++at_;
            writeLetter(letter);
        } else if (c == U'\\') {
            writeCommand();
        } else if (c == U'^') {
            ++at_;
            writePower();
        } else {
            ++at_;
            writeSign(c);
        }
    }

    static char32_t letterCell(char32_t c)
    {
        for (const Letter& l : Letters)
            if (l.letter == c)
                return l.cell;
        return 0;
    }

    void writeNumber()
    {
        Cells cells{sign::Number};
        while (isDigit(peek()) || (peek() == U'.' && isDigit(peek(1)))) {
            const char32_t c = peek();
            cells.push_back(c == U'.' ? math::DecimalPoint : Digits[c - U'0']);
            ++at_;
        }
        put(cells, FormulaEnd::Number);
    }

    void writeLetter(char32_t letterCell)
    {
        // a to j after a number would read as its digits.
        if (end_ == FormulaEnd::Number && isDigitCell(letterCell))
            put({sign::Foreign, letterCell}, FormulaEnd::Letter);
        else
            put({letterCell}, FormulaEnd::Letter);
    }

    void writeSign(char32_t c)
    {
        switch (c) {
        case U'+':
            return put({math::Plus}, FormulaEnd::Other);
        case U'-':
            return put({math::Minus}, FormulaEnd::Other);
        case U'=':
            return put({math::EqualsHalf, math::EqualsHalf}, FormulaEnd::Other);
        case U'±':
            return put({math::Plus, math::Minus}, FormulaEnd::Other);
        case U'(':
            return put({math::OpenParenthesis}, FormulaEnd::Other);
        case U')':
            return put({math::CloseParenthesis}, FormulaEnd::Other);
        case U',':
            return putWords(words::Comma);
        case U'≦':
            return putWords(words::AtMost);
        case U'≧':
            return putWords(words::AtLeast);
        default:
            fault();
        }
    }

    // The name after a backslash.
    std::u32string_view commandName()
    {
        ++at_;
        const std::size_t start = at_;
        while (peek() >= U'a' && peek() <= U'z')
            ++at_;
        return text_.substr(start, at_ - start);
    }

    void writeCommand()
    {
        const std::u32string_view name = commandName();
        if (name == U"frac") {
            put({math::FractionOpen}, FormulaEnd::Other);
            writeGroup();
            put({math::FractionBar}, FormulaEnd::Other);
            writeGroup();
            put({math::FractionClose}, FormulaEnd::Other);
        } else if (name == U"sqrt") {
            writeRoot();
        } else if (name == U"infty") {
            putWords(words::Infinity);
        } else {
            fault();
        }
    }

    // A braced group's text, without writing it; the position stays.
    std::u32string_view groupText() const
    {
        if (peek() != U'{')
            return {};
        int depth = 0;
        for (std::size_t i = at_; i < text_.size(); ++i) {
            depth += text_[i] == U'{' ? 1 : text_[i] == U'}' ? -1 : 0;
            if (depth == 0)
                return text_.substr(at_ + 1, i - at_ - 1);
        }
        return text_.substr(at_ + 1);
    }

    void writeGroup()
    {
        if (peek() != U'{') {
            fault();
            return;
        }
        if (nesting_ == MaxNesting) {
            fault();
            at_ = std::min(text_.size(), at_ + groupText().size() + 2);
            return;
        }
        ++at_;
        ++nesting_;
        writeSequence(true);
        --nesting_;
    }

    // A single number or letter stands after the root sign as it is; more
    // is enclosed in parentheses so that the reader sees where it ends.
    static bool isSingleElement(std::u32string_view group)
    {
        if (group.size() == 1 && letterCell(group[0]))
            return true;
        bool digits = !group.empty() && isDigit(group[0]);
        for (char32_t c : group)
            digits = digits && (isDigit(c) || c == U'.');
        return digits;
    }

    void writeRoot()
    {
        const bool single = isSingleElement(groupText());
        put({math::Root}, FormulaEnd::Other);
        if (!single)
            put({math::OpenParenthesis}, FormulaEnd::Other);
        writeGroup();
        if (!single)
            put({math::CloseParenthesis}, FormulaEnd::Other);
    }

    // ^2 and ^3 have cells of their own; another power is the power sign
    // and its exponent.
    void writePower()
    {
        const bool braced = peek() == U'{';
        const std::u32string_view exponent = braced ? groupText() : text_.substr(at_, 1);
        const bool whole = braced ? at_ + exponent.size() + 1 < text_.size() : !isDigit(peek(1));
        if ((exponent == U"2" || exponent == U"3") && whole) {
            put({exponent == U"2" ? math::Squared : math::Cubed}, FormulaEnd::Other);
            at_ += braced ? exponent.size() + 2 : 1;
            return;
        }
        put({math::Power}, FormulaEnd::Other);
        if (braced)
            writeGroup();
        else if (isDigit(peek()))
            writeNumber();
        else
            fault();
    }
};

}  // namespace

FormulaCells formulaCells(std::u32string_view formula) { return FormulaWriter(formula).write(); }

}  // namespace braille
