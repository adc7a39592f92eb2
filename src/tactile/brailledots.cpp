// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/brailledots.h"

namespace brailledots {

namespace {

// U+2800-U+283F in UTF-8: E2 A0 80 - E2 A0 BF.
constexpr unsigned char Lead = 0xE2;
constexpr unsigned char Second = 0xA0;
constexpr int CellBytes = 3;

// The dots of the cell at text[i], bits 0-5 for dots 1-6; -1 when the
// character there is none of the 64 six-dot cells.
int cellBits(std::string_view text, std::size_t i)
{
    if (i + 2 >= text.size() || static_cast<unsigned char>(text[i]) != Lead
        || static_cast<unsigned char>(text[i + 1]) != Second)
        return -1;
    const int low = static_cast<unsigned char>(text[i + 2]) - 0x80;
    return low >= 0 && low < 64 ? low : -1;
}

}  // namespace

double lineWidth(int cells)
{
    return cells <= 0 ? 0 : (cells - 1) * CellSpacing + DotSpacing + DotDiameter;
}

int cellCount(std::string_view cells)
{
    int count = 0;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if ((static_cast<unsigned char>(cells[i]) & 0xC0) != 0x80)
            ++count;
    return count;
}

std::vector<PagePoint> dotCenters(std::string_view cells, PagePoint topLeft)
{
    std::vector<PagePoint> dots;
    const double radius = DotDiameter / 2;
    int cell = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if ((static_cast<unsigned char>(cells[i]) & 0xC0) == 0x80)
            continue;  // a continuation byte of the character already counted
        const int bits = cellBits(cells, i);
        const double left = topLeft.x + radius + cell * CellSpacing;
        for (int dot = 0; dot < 6 && bits > 0; ++dot) {
            if ((bits & (1 << dot)) == 0)
                continue;
            // Dots 1-3 down the left column, 4-6 down the right.
            const int column = dot / 3, row = dot % 3;
            dots.push_back({left + column * DotSpacing, topLeft.y + radius + row * DotSpacing});
        }
        ++cell;
        if (bits >= 0)
            i += CellBytes - 1;
    }
    return dots;
}

}  // namespace brailledots
