// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The curve's formula as the description writes it ("y = -6分の1x2乗 + 3",
// "y = 2(x - 3)2乗 + 1") turned into what the page needs.

// For print: the square as ², the rest as written: "y = -6分の1x² + 3".
std::string printedFormula(std::string_view formula);

// As the Braille writer's formula markup between $: "$y=-\frac{1}{6}x^2+3$".
// None when the formula holds anything else than numbers, fractions, x, y,
// the signs, parentheses and squares: a line that said less than the
// formula would not be true.
std::optional<std::string> formulaReading(std::string_view formula);
