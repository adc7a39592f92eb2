// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactnumber.h"

#include "model/numberscan.h"

#include <cmath>
#include <limits>
#include <string>

namespace {

ExactNumber reading(NumberReading kind, bool negative) { return {kind, mpq_class(0), negative}; }

// 10^power as a rational, for a power of either sign.
mpq_class powerOfTen(long power)
{
    mpz_class magnitude;
    mpz_ui_pow_ui(magnitude.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(power)));
    return power >= 0 ? mpq_class(magnitude) : mpq_class(mpz_class(1), magnitude);
}

}  // namespace

ExactNumber readExactNumber(std::string_view text)
{
    const ScannedNumber number = scanNumber(text);
    switch (number.kind) {
    case ScannedNumber::Kind::NoNumber:
        return reading(NumberReading::NoNumber, number.negative);
    case ScannedNumber::Kind::Infinity:
        return reading(NumberReading::Infinite, number.negative);
    case ScannedNumber::Kind::Digits:
        break;
    }
    const DecimalDigits& digits = number.digits;
    if (digits.empty())
        return reading(NumberReading::Number, number.negative);
    // The double readNumber gives bounds the exponent before any big number
    // is made, however long the exponent typed.
    const double magnitude = digits.value(number.exponent);
    if (std::isinf(magnitude))
        return reading(NumberReading::Infinite, number.negative);
    // Zeros after the last significant digit only scale it.
    std::string_view significant = digits.digits();
    significant.remove_suffix(significant.size() - significant.find_last_not_of('0') - 1);
    if (digits.sticky() || significant.size() > MaxExactDigits
        || magnitude < std::numeric_limits<double>::min())
        return reading(NumberReading::Unreachable, number.negative);

    // 0.d1d2…dn·10^scale = d1d2…dn·10^(scale - n)
    const long power = digits.scale(number.exponent) - static_cast<long>(significant.size());
    mpq_class value = mpz_class(std::string(significant), 10) * powerOfTen(power);
    if (number.negative)
        value = -value;
    return {NumberReading::Number, value, number.negative};
}
