// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "braille/braillecell.h"

#include <cstddef>
#include <string_view>

namespace braille {

// One kana syllable in Braille, and how many code points of the text it
// took; length 0 where the text does not begin with a kana the writer knows.
struct KanaSyllable {
    Cells cells;
    std::size_t length = 0;
};

// The syllable at the start of text, katakana or hiragana alike, by
// 日本点字表記法: the 清音, ン, ッ (促音符) and ー (長音符) in one cell; a
// 濁音 or 半濁音 as its 清音 after the 濁音符 or 半濁音符; a 拗音 (キャ, ジュ,
// ピョ …) as the ア, ウ or オ of its row after the 拗音符, 拗濁音符 or
// 拗半濁音符. Small kana other than ャ ュ ョ after an イ-column kana, ヰ ヱ ヴ
// and other marks are not known: length 0.
KanaSyllable kanaSyllable(std::u32string_view text);

// A run of kana with spaces between words, as cells: each space a blank.
// Whether every character was a kana or a space.
bool appendKanaWords(std::u32string_view words, Cells& out);

}  // namespace braille
