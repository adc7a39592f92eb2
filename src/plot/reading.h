// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// A sentence's reading for Braille, built beside its print text piece by
// piece: kana words as Braille writes them, and formulas in the markup of
// braille/brailleline.h. Formula pieces that follow one another make one
// formula ($y=$ and $x^2$ give $y=x^2$); a formula is one Braille word, so
// a blank is put between it and the words on either side.
class Reading {
public:
    // Kana words, spaces and punctuation as written ("チョーテンワ テン").
    Reading& words(std::string_view kana);
    // Kana written on to the formula or word before them, without a blank:
    // 1ジ (1 次) after the formula $1$.
    Reading& wordsOn(std::string_view kana);
    // A piece of a formula in the markup ("y=", "\frac{1}{6}", "x^2").
    Reading& formula(std::string_view markup);
    // Another reading's pieces after these.
    Reading& then(const Reading& other);

    bool empty() const { return text_.empty(); }
    // The reading as braille/brailleline.h reads it.
    std::string text() const;

private:
    void closeFormula();

    std::string text_;
    bool formulaOpen_ = false;
};
