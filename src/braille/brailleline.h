// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The reading of a sentence, as whoever builds the sentence writes it beside
// its print text, and that reading as one line of Japanese Braille.
//
// The reading (UTF-8):
//   - words in katakana (hiragana reads the same) as Braille writes them:
//     the pronunciation, with the particles ハ and ヘ written ワ and エ and
//     ー where Braille writes the 長音符 (ホーブツセン, チョーテン); 拗音 as
//     the kana and its small ャ ュ ョ (チョ);
//   - one space (or U+3000) wherever Braille leaves a blank between words
//     (分かち書き); the reading decides every 切れ続き;
//   - 、 and 。, after which the line leaves one and two blanks (spaces
//     written after them are taken into those blanks); 「 」 and （ ）;
//   - a formula between two $, in the formula markup of
//     braille/formulabraille.h: $y=x^2-6x+7$, $(3,-2)$, $\frac{1}{6}$,
//     $3-\sqrt{2}$. A formula is one Braille word: put spaces around it.
//
// Example: the reading of 「y = x2乗 - 6x + 7 のグラフは下に凸の放物線で、
// 頂点は点 (3, -2) です。」 is
//   $y=x^2-6x+7$ ノ グラフワ シタニ トツノ ホーブツセンデ、 チョーテンワ テン $(3,-2)$ デス。
//
// docs/braille.md lists the rules and their sources.

// A line of Braille: six-dot Unicode Braille characters (U+2800-U+283F),
// U+2800 for a blank, no blank at either end.
struct BrailleLine {
    std::string cells;
    // False where the reading held something the writer does not know (a
    // character outside the markup, a byte that is not UTF-8, a $ without
    // its closing $, a formula it cannot read): that part is left out of
    // the cells, and the line does not say all the reading says.
    bool complete = true;
};

// The reading as Braille. Never fails: an empty reading gives an empty,
// complete line; whatever the writer does not know is left out, the line
// marked incomplete; a formula without its closing $ runs to the end.
BrailleLine brailleLine(std::string_view reading);
