// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numberscan.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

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

void DecimalDigits::addDigit(int digit, bool beforePoint)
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

double DecimalDigits::value(long exponent) const
{
    std::array<char, MaxDigits + 32> buffer{};
    std::size_t n = 0;
    buffer[n++] = '.';
    for (std::size_t i = 0; i < count_; ++i)
        buffer[n++] = digits_[i];
    if (sticky_)
        buffer[n++] = '1';
    buffer[n++] = 'e';
    const auto written = std::to_chars(buffer.data() + n, buffer.data() + buffer.size(),
                                       scale(exponent));
    double result = 0;
    const auto parsed = std::from_chars(buffer.data(), written.ptr, result);
    if (parsed.ec == std::errc::result_out_of_range)
        return leadExponent(exponent) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return result;
}

ScannedNumber scanNumber(std::string_view text)
{
    ScannedNumber number;
    CodePoints in(text);
    while (isBlank(in.peek()))
        in.advance();

    if (isMinus(in.peek()) || isPlus(in.peek())) {
        number.negative = isMinus(in.peek());
        in.advance();
    }
    if (in.peek() == InfinitySign) {
        number.kind = ScannedNumber::Kind::Infinity;
        return number;
    }

    bool sawDigit = false;
    for (int d; (d = digitValue(in.peek())) >= 0; in.advance()) {
        number.digits.addDigit(d, true);
        sawDigit = true;
    }
    if (isPoint(in.peek())) {
        in.advance();
        for (int d; (d = digitValue(in.peek())) >= 0; in.advance()) {
            number.digits.addDigit(d, false);
            sawDigit = true;
        }
    }
    if (!sawDigit)
        return number;  // a word, another symbol, a lone point or nothing: no number
    number.kind = ScannedNumber::Kind::Digits;
    number.exponent = readExponent(in);
    return number;
}
