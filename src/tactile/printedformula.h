// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The curve's formula as the description writes it ("y = -6分の1x2乗 + 3",
// "y = 2(x - 3)2乗 + 1") as a page prints it.

// For print: the square as ², the rest as written: "y = -6分の1x² + 3".
std::string printedFormula(std::string_view formula);
