// SPDX-License-Identifier: GPL-3.0-or-later
#include "tactile/formulamarkup.h"

#include "model/exacttext.h"
#include "plot/spokennumbers.h"

namespace {

constexpr std::string_view PrintedSquare = "\u00B2";  // ²

bool isNumberCharacter(char c) { return (c >= '0' && c <= '9') || c == '.'; }

bool startsWith(std::string_view text, std::size_t at, std::string_view part)
{
    return text.substr(at, part.size()) == part;
}

// The digits and point written from text[at].
std::string_view numberAt(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isNumberCharacter(text[end]))
        ++end;
    return text.substr(at, end - at);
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

std::optional<std::string> formulaReading(std::string_view formula)
{
    const std::string_view fractionMark = notation::JapaneseFractionMark;
    std::string markup = "$";
    for (std::size_t i = 0; i < formula.size();) {
        const char c = formula[i];
        if (c == ' ') {
            ++i;
        } else if (startsWith(formula, i, spoken::Squared)) {
            markup += "^2";
            i += spoken::Squared.size();
        } else if (isNumberCharacter(c)) {
            // "6分の1" is the fraction 1/6, written denominator first.
            const std::string_view denominator = numberAt(formula, i);
            i += denominator.size();
            if (!startsWith(formula, i, fractionMark)) {
                markup += denominator;
                continue;
            }
            i += fractionMark.size();
            const std::string_view numerator = numberAt(formula, i);
            if (numerator.empty())
                return std::nullopt;
            i += numerator.size();
            markup += "\\frac{" + std::string(numerator) + "}{" + std::string(denominator) + "}";
        } else if (c == 'x' || c == 'y' || c == '=' || c == '+' || c == '-' || c == '('
                   || c == ')') {
            markup += c;
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return markup + "$";
}
