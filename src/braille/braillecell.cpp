// SPDX-License-Identifier: GPL-3.0-or-later
#include "braille/braillecell.h"

#include <algorithm>
#include <iterator>

namespace braille {

bool isDigitCell(char32_t c)
{
    return std::find(std::begin(Digits), std::end(Digits), c) != std::end(Digits);
}

}  // namespace braille
