// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbertext.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// A UTF-8 reader over the text that yields one code point at a time.
class CodePoints {
public:
    explicit CodePoints(std::string_view text) : text_(text) {}

    // The code point at the current position, or 0 at the end. A malformed
    // sequence yields U+FFFD, which continues no number.
    char32_t peek() const { return decode().first; }
    void advance() { pos_ += decode().second; }
    bool atEnd() const { return pos_ >= text_.size(); }

private:
    std::pair<char32_t, std::size_t> decode() const
    {
        if (atEnd())
            return {0, 0};
        const auto byte = [&](std::size_t i) {
            return static_cast<unsigned char>(text_[pos_ + i]);
        };
        const unsigned char lead = byte(0);
        if (lead < 0x80)
            return {lead, 1};
        std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || pos_ + length > text_.size())
            return {U'\uFFFD', 1};
        char32_t cp = lead & (0x3F >> (length - 1));
        for (std::size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return {U'\uFFFD', 1};
            cp = (cp << 6) | (byte(i) & 0x3F);
        }
        return {cp, length};
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

constexpr char32_t InfinitySign = U'\u221E';

bool isBlank(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }
bool isMinus(char32_t c) { return c == U'-' || c == U'\uFF0D' || c == U'\u2212'; }
bool isPlus(char32_t c) { return c == U'+' || c == U'\uFF0B'; }
bool isPoint(char32_t c) { return c == U'.' || c == U'\uFF0E'; }
bool isExponentMark(char32_t c) { return c == U'e' || c == U'E'; }

// The digit value of an ASCII or full-width digit, or -1.
int digitValue(char32_t c)
{
    if (c >= U'0' && c <= U'9')
        return static_cast<int>(c - U'0');
    if (c >= U'\uFF10' && c <= U'\uFF19')
        return static_cast<int>(c - U'\uFF10');
    return -1;
}

// Collects the digits of a number as ASCII in a fixed buffer, so reading
// never allocates whatever the length of the text. Digits past the buffer
// only matter for rounding: they are kept as one sticky non-zero digit.
class DecimalDigits {
public:
    static constexpr std::size_t MaxDigits = 800;  // beyond what any double needs

    void addDigit(int digit, bool beforePoint)
    {
        if (count_ == 0 && digit == 0) {
            if (!beforePoint)
                --pointShift_;  // a leading zero after the point scales down
            return;
        }
        if (count_ < MaxDigits) {
            digits_[count_++] = static_cast<char>('0' + digit);
        } else if (digit != 0) {
            sticky_ = true;
        }
        if (beforePoint && count_ > 0)
            ++integerDigits_;
    }

    bool empty() const { return count_ == 0; }

    // The decimal exponent of the first significant digit, as in d.ddd·10^e.
    long leadExponent(long exponent) const { return integerDigits_ + pointShift_ - 1 + exponent; }

    // The magnitude of 0.d1d2…·10^(integerDigits + pointShift + exponent), or
    // a signed infinity or zero where it lies beyond the range of a double.
    double value(long exponent) const
    {
        std::array<char, MaxDigits + 32> buffer{};
        std::size_t n = 0;
        buffer[n++] = '.';
        for (std::size_t i = 0; i < count_; ++i)
            buffer[n++] = digits_[i];
        if (sticky_)
            buffer[n++] = '1';
        buffer[n++] = 'e';
        const long scale = integerDigits_ + pointShift_ + exponent;
        const auto written = std::to_chars(buffer.data() + n, buffer.data() + buffer.size(), scale);
        double result = 0;
        const auto parsed = std::from_chars(buffer.data(), written.ptr, result);
        if (parsed.ec == std::errc::result_out_of_range)
            return leadExponent(exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        return result;
    }

private:
    std::array<char, MaxDigits> digits_{};
    std::size_t count_ = 0;
    bool sticky_ = false;
    long integerDigits_ = 0;  // significant digits before the point
    long pointShift_ = 0;     // minus the zeros between the point and the first significant digit
};

// Reads an exponent part after the mantissa, leaving the reader untouched
// when the mark is not followed by digits. Large exponents saturate.
long readExponent(CodePoints& in)
{
    if (!isExponentMark(in.peek()))
        return 0;
    CodePoints probe = in;
    probe.advance();
    bool negative = false;
    if (isMinus(probe.peek()) || isPlus(probe.peek())) {
        negative = isMinus(probe.peek());
        probe.advance();
    }
    if (digitValue(probe.peek()) < 0)
        return 0;
    // Saturates far beyond any double's exponent and any text's length, so the
    // digits before and after the point can never outweigh a saturated exponent.
    constexpr long limit = 1'000'000'000'000'000;
    long exponent = 0;
    for (int d; (d = digitValue(probe.peek())) >= 0; probe.advance())
        exponent = std::min(limit, exponent * 10 + d);
    in = probe;
    return negative ? -exponent : exponent;
}

}  // namespace

double readNumber(std::string_view text)
{
    CodePoints in(text);
    while (isBlank(in.peek()))
        in.advance();

    bool negative = false;
    if (isMinus(in.peek()) || isPlus(in.peek())) {
        negative = isMinus(in.peek());
        in.advance();
    }
    const double sign = negative ? -1.0 : 1.0;

    if (in.peek() == InfinitySign)
        return sign * std::numeric_limits<double>::infinity();  // what formatNumber writes for it
    if (digitValue(in.peek()) < 0 && !isPoint(in.peek()))
        return sign * 0.0;  // a word, another symbol or nothing: no number

    DecimalDigits digits;
    bool sawDigit = false;
    for (int d; (d = digitValue(in.peek())) >= 0; in.advance()) {
        digits.addDigit(d, true);
        sawDigit = true;
    }
    if (isPoint(in.peek())) {
        in.advance();
        for (int d; (d = digitValue(in.peek())) >= 0; in.advance()) {
            digits.addDigit(d, false);
            sawDigit = true;
        }
    }
    if (!sawDigit)
        return sign * 0.0;
    const long exponent = readExponent(in);
    if (digits.empty())
        return sign * 0.0;
    return sign * digits.value(exponent);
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

std::string formatNumber(double value)
{
    if (std::isnan(value))
        return " NaN";
    if (std::isinf(value))
        return value > 0 ? " \u221E" : "-\u221E";
    if (value == 0)
        return " 0";  // also for a negative zero

    const std::string sign = value < 0 ? "-" : " ";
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

double roundSum(double sum, double term1, double term2)
{
    const double largest = std::max(std::fabs(term1), std::fabs(term2));
    if (!std::isfinite(sum) || sum == 0 || !std::isfinite(largest) || largest == 0)
        return sum;
    // The place of the 15th significant digit of the smaller term, 10^last
    // (of the other term when one is zero). Terms of one decade share that
    // place; where the smaller lies in a lower decade, its digits reach a
    // place the larger's do not (10 - 9.99999999999999 is 0.00000000000001,
    // and 1 less 0.000000000000001 is 0.999999999999999, not 1), and the
    // residue of the double arithmetic still lies below half a unit there.
    const double smallest = std::min(std::fabs(term1), std::fabs(term2));
    const int last = leadingExponent(smallest == 0 ? largest : smallest) - (SignificantDigits - 1);
    const double magnitude = std::fabs(sum);
    const int kept = std::min(SignificantDigits, leadingExponent(magnitude) - last + 1);
    double rounded = 0;
    if (kept >= 1) {
        const RoundedDecimal digits = roundToDigits(magnitude, kept);
        const std::string text = exponentText(digits);
        // Near the largest double the rounded decimal can lie beyond it:
        // such a sum stays as it is.
        if (std::from_chars(text.data(), text.data() + text.size(), rounded).ec != std::errc())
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
