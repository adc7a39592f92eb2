// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Six-dot Braille cells as the Unicode Braille characters U+2800-U+283F,
// and the signs of Japanese Braille that stand before or between others.
namespace braille {

// The character of the cell whose raised dots are the decimal digits of
// dots, each from 1 to 6 in any order: cell(1246) is U+282B, cell(0) the
// blank cell U+2800.
constexpr char32_t cell(int dots)
{
    char32_t bits = 0;
    for (; dots > 0; dots /= 10)
        bits |= char32_t{1} << (dots % 10 - 1);
    return char32_t{0x2800} + bits;
}

// A run of cells.
using Cells = std::u32string;

namespace sign {
inline constexpr char32_t Blank = cell(0);
inline constexpr char32_t Number = cell(3456);              // 数符
inline constexpr char32_t Voiced = cell(5);                 // 濁音符
inline constexpr char32_t SemiVoiced = cell(6);             // 半濁音符
inline constexpr char32_t Contracted = cell(4);             // 拗音符
inline constexpr char32_t ContractedVoiced = cell(45);      // 拗濁音符
inline constexpr char32_t ContractedSemiVoiced = cell(46);  // 拗半濁音符
inline constexpr char32_t Joiner = cell(36);                // つなぎ符
inline constexpr char32_t Foreign = cell(56);  // 外字符, and 数式指示符 at a formula's start
}  // namespace sign

// The cells of the digits 0 to 9 after a 数符, also the shapes of the kana
// of the ア and ラ rows.
inline constexpr char32_t Digits[10] = {cell(245), cell(1),   cell(12),   cell(14),  cell(145),
                                        cell(15),  cell(124), cell(1245), cell(125), cell(24)};

// Whether c is the cell of a digit.
bool isDigitCell(char32_t c);

}  // namespace braille
