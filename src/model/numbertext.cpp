// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbertext.h"

#include "model/numberscan.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

double readNumber(std::string_view text)
{
    const ScannedNumber number = scanNumber(text);
    const double sign = number.negative ? -1.0 : 1.0;
    switch (number.kind) {
    case ScannedNumber::Kind::Infinity:
        return sign * std::numeric_limits<double>::infinity();  // what formatNumber writes for it
    case ScannedNumber::Kind::NoNumber:
        return sign * 0.0;
    case ScannedNumber::Kind::Digits:
        break;
    }
    if (number.digits.empty())
        return sign * 0.0;
    return sign * number.digits.value(number.exponent);
}

namespace {

constexpr int SignificantDigits = 15;
// Magnitudes whose first significant digit lies from 10^-15 to 10^14 are
// written in plain decimal; the others with an exponent.
constexpr int SmallestPlainExponent = -15;
constexpr int LargestPlainExponent = 14;

// A positive finite magnitude rounded to a number of significant digits:
// the digits without trailing zeros, and the decimal exponent of the first,
// as in d.ddd·10^exponent.
struct RoundedDecimal {
    std::array<char, 24> digits{};
    int count = 0;
    int exponent = 0;
};

RoundedDecimal roundToDigits(double magnitude, int significant)
{
    std::array<char, 40> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                       std::chars_format::scientific, significant - 1);
    RoundedDecimal rounded;
    const char* p = buffer.data();
    for (; *p != 'e'; ++p) {
        if (*p != '.')
            rounded.digits[rounded.count++] = *p;
    }
    std::from_chars(p + (p[1] == '+' ? 2 : 1), written.ptr, rounded.exponent);
    while (rounded.count > 1 && rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    return rounded;
}

// "123.45", "0.00012345", "12300": the digits placed around the point.
std::string plainText(const RoundedDecimal& d)
{
    const std::string_view digits(d.digits.data(), static_cast<std::size_t>(d.count));
    if (d.exponent < 0)
        return "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0')
               + std::string(digits);
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= whole)
        return std::string(digits) + std::string(whole - digits.size(), '0');
    return std::string(digits.substr(0, whole)) + "." + std::string(digits.substr(whole));
}

// "1.5e-16", "1e+15": the first digit, the others after a point, and the
// exponent with its sign and at least two digits.
std::string exponentText(const RoundedDecimal& d)
{
    std::string text(1, d.digits[0]);
    if (d.count > 1) {
        text += '.';
        text.append(d.digits.data() + 1, static_cast<std::size_t>(d.count - 1));
    }
    const int exponent = d.exponent < 0 ? -d.exponent : d.exponent;
    text += d.exponent < 0 ? "e-" : "e+";
    if (exponent < 10)
        text += '0';
    return text + std::to_string(exponent);
}

// The decimal exponent of a magnitude's first significant digit, as
// formatNumber writes it (rounded to 15 significant digits).
int leadingExponent(double magnitude)
{
    return roundToDigits(magnitude, SignificantDigits).exponent;
}

}  // namespace

std::string numberText(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "\u221E" : "-\u221E";
    if (value == 0)
        return "0";  // also for a negative zero

    const std::string sign = value < 0 ? "-" : "";
    const RoundedDecimal rounded = roundToDigits(std::fabs(value), SignificantDigits);
    const bool plain = SmallestPlainExponent <= rounded.exponent
                       && rounded.exponent <= LargestPlainExponent;
    std::string text = sign + (plain ? plainText(rounded) : exponentText(rounded));
    // Near the largest double, rounding to 15 digits can step past it, and
    // that text would read back as an infinity; those few values are written
    // with the shortest digits that read back exactly.
    if (std::isinf(readNumber(text))) {
        std::array<char, 40> buffer{};
        const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                           std::fabs(value));
        text = sign + std::string(buffer.data(), written.ptr);
    }
    return text;
}

std::string formatNumber(double value)
{
    const std::string text = numberText(value);
    return value < 0 ? text : " " + text;
}

int decimalPlaces(double value)
{
    constexpr int MaxPlaces = 20;
    if (!std::isfinite(value))
        return 0;
    const std::string text = numberText(value);
    const std::size_t point = text.find('.');
    const std::size_t exponent = text.find('e');
    const std::size_t mantissaEnd = exponent == std::string::npos ? text.size() : exponent;
    int places = point == std::string::npos || point > mantissaEnd
                     ? 0
                     : static_cast<int>(mantissaEnd - point - 1);
    if (exponent != std::string::npos)
        places -= std::stoi(text.substr(exponent + 1));
    return std::clamp(places, 0, MaxPlaces);
}

double roundSum(double sum, double term1, double term2) { return roundSum(sum, term1, term2, 0.0); }

double roundSum(double sum, double term1, double term2, double term3)
{
    const std::array<double, 3> terms{term1, term2, term3};
    if (!std::isfinite(sum) || sum == 0
        || !std::all_of(terms.begin(), terms.end(), [](double t) { return std::isfinite(t); }))
        return sum;
    double largest = 0;
    for (double term : terms)
        largest = std::max(largest, std::fabs(term));
    if (largest == 0)
        return sum;
    // The place of the 15th significant digit of the largest term, 10^last.
    const int last = leadingExponent(largest) - (SignificantDigits - 1);
    const double magnitude = std::fabs(sum);
    const int kept = std::min(SignificantDigits, leadingExponent(magnitude) - last + 1);
    double rounded = 0;
    if (kept >= 1) {
        const RoundedDecimal digits = roundToDigits(magnitude, kept);
        // The digits and the exponent in place, not in a string: the
        // extremum search rounds its values with this while a plot runs, and
        // plotting never allocates.
        std::array<char, 48> text{};
        char* end = std::copy_n(digits.digits.data(), digits.count, text.data());
        *end++ = 'e';
        end =
            std::to_chars(end, text.data() + text.size(), digits.exponent - (digits.count - 1)).ptr;
        // Near the largest double the rounded decimal can lie beyond it:
        // such a sum stays as it is.
        if (std::from_chars(text.data(), end, rounded).ec != std::errc())
            return sum;
    } else if (kept == 0) {
        // Below one unit of the last place: it rounds to that unit or to 0.
        const std::string unit = "1e" + std::to_string(last);
        double place = 0;
        std::from_chars(unit.data(), unit.data() + unit.size(), place);
        rounded = magnitude >= place / 2 ? place : 0;
    }
    return sum < 0 ? -rounded : rounded;
}

std::string formatSum(double sum, double term1, double term2)
{
    return formatNumber(roundSum(sum, term1, term2));
}
