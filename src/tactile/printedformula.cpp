// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/printedformula.h"

#include "plot/spokennumbers.h"

namespace {

constexpr std::string_view PrintedSquare = "\u00B2";  // ²

bool startsWith(std::string_view text, std::size_t at, std::string_view part)
{
    return text.substr(at, part.size()) == part;
}

}  // namespace

std::string printedFormula(std::string_view formula)
{
    std::string printed;
    for (std::size_t i = 0; i < formula.size();) {
        if (startsWith(formula, i, spoken::Squared)) {
            printed += PrintedSquare;
            i += spoken::Squared.size();
        } else {
            printed += formula[i++];
        }
    }
    return printed;
}
