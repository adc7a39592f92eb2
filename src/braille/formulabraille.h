// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "braille/braillecell.h"

#include <string_view>

namespace braille {

// What a formula's cells end with, for the つなぎ符 a kana after it may need.
enum class FormulaEnd { Number, Letter, Other };

struct FormulaCells {
    Cells cells;
    bool complete = true;  // every part of the formula was understood
    FormulaEnd end = FormulaEnd::Other;
};

// A formula of the reading markup (docs/braille.md) by 点字数学記号:
//   digits with a decimal point; the letters a b c p q x y; + - = ± ( );
//   ^2 (and ^3, ^{n}) for a power, \frac{n}{d}, \sqrt{n}; spaces, ignored.
// The formula starts with the 数式指示符 unless it starts with a number; a
// letter a, b or c straight after a number takes the 外字符. The comma, ≦, ≧
// and \infty, whose forms two public sources do not confirm, are written as
// words in kana between blanks, and the formula after them starts again.
// Anything else is left out and makes the formula incomplete.
FormulaCells formulaCells(std::u32string_view formula);

}  // namespace braille
