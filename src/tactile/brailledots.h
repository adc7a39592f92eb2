// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tactile/tactilepage.h"

#include <string_view>
#include <vector>

// Where the dots of a line of Braille cells stand on the page.
namespace brailledots {

// Japanese Braille's standard geometry, centre to centre (JIS T 0921:2017
// 「アクセシブルデザイン－標識，設備及び機器への点字の適用方法」 4.1 and 4.3;
// 横浜市立盲学校 点字研究部 「Q1 点字ってどんな形ですか?」,
// http://tenji-sien.net/hajimete/q1katachi.htm):
inline constexpr double DotDiameter = 1.5;  // a dot about 1.5 mm across
inline constexpr double DotSpacing = 2.4;   // dots of a cell, 2.3-2.5 mm apart
inline constexpr double CellSpacing = 6.0;  // a dot to the same dot of the next cell
inline constexpr double LineSpacing = 10.0; // a line to the next line

// The width and height a line of this many cells covers, dots included.
double lineWidth(int cells);
inline constexpr double LineHeight = 2 * DotSpacing + DotDiameter;

// The number of cells in UTF-8 Unicode Braille (U+2800-U+283F).
int cellCount(std::string_view cells);

// The centres of the raised dots of the cells, their line's top left
// corner (the edge of its first dot 1) at topLeft. Characters outside
// U+2800-U+283F are skipped as blanks.
std::vector<PagePoint> dotCenters(std::string_view cells, PagePoint topLeft);

}  // namespace brailledots
