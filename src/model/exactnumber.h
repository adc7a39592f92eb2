// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <cstddef>
#include <string_view>

// How a text reads as an exact number, by the rules of readNumber.
enum class NumberReading {
    Number,    // a finite number; value holds it exactly, the decimal as typed ("0.1" is 1/10)
    NoNumber,  // no number at the start of the text, so readNumber gives 0; value 0
    Infinite,  // "∞" or a number beyond the range of a double; value 0, negative tells the sign
    Unreachable,  // a number exact arithmetic does not carry (see readExactNumber); value 0
};

struct ExactNumber {
    NumberReading reading = NumberReading::NoNumber;
    mpq_class value;
    bool negative = false;  // the sign read (useful for Infinite)
};

// The number at the start of a text, exactly, read by the same rules as
// readNumber: blanks, full-width digits and signs, the minus sign U+2212, an
// exponent, and reading stops at the first character that cannot continue.
// A number that readNumber reads as an infinity is Infinite. One is
// Unreachable, so that callers fall back to the doubles, when its
// significant digits up to the last that is not 0 number more than
// MaxExactDigits, or when its magnitude lies below the smallest normal
// double (where readNumber gives 0 or a subnormal).
ExactNumber readExactNumber(std::string_view text);

// The most significant digits an exact reading carries: far more than any
// number a student types, few enough that the arithmetic on them stays quick.
inline constexpr std::size_t MaxExactDigits = 300;
