// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/reading.h"

namespace {

constexpr char FormulaMark = '$';
constexpr char Blank = ' ';

// Whether a blank goes between the text so far and a formula or word after
// it: not at the start, after a blank, or inside an opening bracket.
bool needsBlankBefore(const std::string& text)
{
    return !text.empty() && text.back() != Blank && !text.ends_with("\u300C")
           && !text.ends_with("\uFF08");
}

// Whether words begin with a mark that takes no blank before it.
bool closesOnTheLeft(std::string_view kana)
{
    return kana.starts_with(" ") || kana.starts_with("\u3001") || kana.starts_with("\u3002")
           || kana.starts_with("\u300D") || kana.starts_with("\uFF09");
}

}  // namespace

Reading& Reading::words(std::string_view kana)
{
    if (kana.empty())
        return *this;
    // After a formula, open or written whole by a reading taken in.
    const bool afterFormula = formulaOpen_ || text_.ends_with(FormulaMark);
    closeFormula();
    if (afterFormula && !closesOnTheLeft(kana))
        text_ += Blank;
    text_ += kana;
    return *this;
}

Reading& Reading::wordsOn(std::string_view kana)
{
    closeFormula();
    text_ += kana;
    return *this;
}

Reading& Reading::formula(std::string_view markup)
{
    if (markup.empty())
        return *this;
    if (!formulaOpen_) {
        if (needsBlankBefore(text_))
            text_ += Blank;
        text_ += FormulaMark;
        formulaOpen_ = true;
    }
    text_ += markup;
    return *this;
}

Reading& Reading::then(const Reading& other)
{
    // The other reading's formulas are whole pieces of its text: a formula
    // of ours still open is closed first, so that the two stay two words.
    const std::string piece = other.text();
    if (piece.empty())
        return *this;
    closeFormula();
    if (needsBlankBefore(text_) && !closesOnTheLeft(piece))
        text_ += Blank;
    text_ += piece;
    return *this;
}

void Reading::closeFormula()
{
    if (formulaOpen_)
        text_ += FormulaMark;
    formulaOpen_ = false;
}

std::string Reading::text() const { return formulaOpen_ ? text_ + FormulaMark : text_; }
