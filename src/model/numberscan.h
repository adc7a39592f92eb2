// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The significant digits of a number as ASCII, in a fixed buffer, so reading
// never allocates whatever the length of the text. Digits past the buffer
// only matter for rounding: they are kept as one sticky non-zero digit.
class DecimalDigits {
public:
    static constexpr std::size_t MaxDigits = 800;  // beyond what any double needs

    void addDigit(int digit, bool beforePoint);

    // No significant digit: the number is a zero.
    bool empty() const { return count_ == 0; }

    // The significant digits kept, without the sticky one; whether digits
    // past the buffer were not all zero.
    std::string_view digits() const { return {digits_.data(), count_}; }
    bool sticky() const { return sticky_; }

    // The power of ten that scales the digits read as 0.d1d2…: the number is
    // 0.d1d2…·10^scale(exponent).
    long scale(long exponent) const { return integerDigits_ + pointShift_ + exponent; }

    // The decimal exponent of the first significant digit, as in d.ddd·10^e.
    long leadExponent(long exponent) const { return scale(exponent) - 1; }

    // The magnitude of 0.d1d2…·10^scale(exponent), correctly rounded, or an
    // infinity or zero where it lies beyond the range of a double. Only for
    // digits that are not empty.
    double value(long exponent) const;

private:
    std::array<char, MaxDigits> digits_{};
    std::size_t count_ = 0;
    bool sticky_ = false;
    long integerDigits_ = 0;  // significant digits before the point
    long pointShift_ = 0;     // minus the zeros between the point and the first significant digit
};

// The parts of the number at the start of a text, by the reading rules that
// readNumber states: blanks skipped, an optional sign, "∞" or digits with an
// optional point and exponent, up to the first character that cannot continue.
struct ScannedNumber {
    enum class Kind {
        NoNumber,  // no digit after the blanks and the sign: a word, a symbol, nothing
        Infinity,  // the infinity sign
        Digits,    // digits, possibly all zeros
    };
    Kind kind = Kind::NoNumber;
    bool negative = false;
    DecimalDigits digits;
    long exponent = 0;  // the exponent part; saturates far beyond any double's range
};

ScannedNumber scanNumber(std::string_view text);
