// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace braille {

// Stands for a byte that begins no well-formed UTF-8 sequence.
inline constexpr char32_t NotUtf8 = 0xFFFD;

// The code points of text. Each byte that is not part of a well-formed
// sequence (a stray continuation byte, a truncated or overlong sequence, a
// surrogate, a value past U+10FFFF) becomes one NotUtf8.
std::u32string decodeUtf8(std::string_view text);
// text in UTF-8; code points that are no characters (surrogates, past
// U+10FFFF) are written as U+FFFD.
std::string encodeUtf8(std::u32string_view text);

}  // namespace braille
