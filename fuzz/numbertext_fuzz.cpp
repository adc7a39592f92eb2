// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a box's text: readNumber, formatNumber, numberText, formatSum and the
// rounding of a sum of three terms never fail, every text they write reads
// back as the value written to the digits written (the infinities included;
// NaN holds no number), and plain ASCII number texts read as the C library
// reads them. readExactNumber reads each text as readNumber does: the same
// kind of number and sign, and an exact value that readNumber's double is
// the nearest double to.

#include "fuzzcheck.h"
#include "model/exactnumber.h"
#include "model/numbertext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Equal as numbers, NaN equal to NaN; zeros of either sign are equal.
bool sameNumber(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

// The distance from |v| to the next double up, the largest error reading
// can add to the decimal it reads.
double ulpAbove(double v)
{
    const double m = std::fabs(v);
    const double next = std::nextafter(m, std::numeric_limits<double>::infinity());
    return std::isinf(next) ? m - std::nextafter(m, 0.0) : next - m;
}

// What every text formatNumber writes must satisfy.
void checkWritten(double v)
{
    const std::string t = formatNumber(v);
    // Short: the longest are small values in plain decimal, 15 digits after
    // 14 zeros ("-0.00000000000000123456789012345").
    FUZZ_CHECK(t.size() >= 2 && t.size() <= 32);
    if (v < 0)
        FUZZ_CHECK(t[0] == '-' && t[1] != ' ');
    else
        FUZZ_CHECK(t[0] == ' ');  // zero, positive values and NaN
    if (v == 0)
        FUZZ_CHECK(t == " 0");
    // The plain text is the box's without its leading blank.
    FUZZ_CHECK(numberText(v) == (t[0] == ' ' ? t.substr(1) : t));
    if (std::isfinite(v)) {
        for (char c : t)
            FUZZ_CHECK(std::strchr(" -+.e0123456789", c) != nullptr && c != '\0');
        if (std::fabs(v) < 1e15 && v == std::trunc(v))
            FUZZ_CHECK(t.find('.') == std::string::npos && t.find('e') == std::string::npos);
    }

    const double r = readNumber(t);
    if (std::isnan(v)) {
        FUZZ_CHECK(r == 0);  // written for display only: no number to read back
        return;
    }
    if (std::isinf(v)) {
        FUZZ_CHECK(r == v);  // " ∞" and "-∞" read back as what they show
        return;
    }
    // 15 significant digits: the decimal lies within half a unit of the
    // 15th digit, and reading it adds at most one step of the double.
    FUZZ_CHECK(std::isfinite(r));
    FUZZ_CHECK(std::fabs(r - v) <= 5.0000001e-15 * std::fabs(v) + ulpAbove(v));
    // A written text is written again unchanged.
    FUZZ_CHECK(formatNumber(r) == t);
    // It is short enough to read exactly, unless it is a subnormal's.
    const bool normal = r == 0 || std::fabs(r) >= std::numeric_limits<double>::min();
    FUZZ_CHECK(readExactNumber(t).reading
               == (normal ? NumberReading::Number : NumberReading::Unreachable));
}

// Whether v is the double nearest to the exact value: the value lies
// between the midpoints to v's neighbours. Beyond the largest double of
// either sign the neighbour is taken as far off as the one on the other
// side.
bool nearestDouble(const mpq_class& value, double v)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const mpq_class exact(v);
    const double previous = std::nextafter(v, -Infinity);
    const double next = std::nextafter(v, Infinity);
    const mpq_class below = std::isinf(previous) ? mpq_class(2 * exact - mpq_class(next))
                                                 : mpq_class(previous);
    const mpq_class above = std::isinf(next) ? mpq_class(2 * exact - below) : mpq_class(next);
    return (exact + below) / 2 <= value && value <= (exact + above) / 2;
}

// readExactNumber against readNumber's double v for the same text.
void checkExact(std::string_view text, double v)
{
    const ExactNumber e = readExactNumber(text);
    FUZZ_CHECK(e.negative == std::signbit(v));
    switch (e.reading) {
    case NumberReading::NoNumber:
        FUZZ_CHECK(v == 0 && e.value == 0);
        break;
    case NumberReading::Infinite:
        FUZZ_CHECK(std::isinf(v) && e.value == 0);
        break;
    case NumberReading::Unreachable:
        FUZZ_CHECK(std::isfinite(v) && e.value == 0);
        break;
    case NumberReading::Number:
        FUZZ_CHECK(std::isfinite(v));
        FUZZ_CHECK(v == 0 ? e.value == 0 : std::fabs(v) >= std::numeric_limits<double>::min());
        FUZZ_CHECK(nearestDouble(e.value, v));
        break;
    }
}

// Texts made of these characters mean the same to readNumber and strtod,
// which reads the longest number at the start and rounds correctly.
bool plainAscii(std::string_view text)
{
    for (char c : text)
        if (c == '\0' || std::strchr("0123456789.eE+- ", c) == nullptr)
            return false;
    return true;
}

void checkAgainstStrtod(std::string_view text, double v)
{
    if (!plainAscii(text))
        return;
    const std::string copy(text);
    const double expected = std::strtod(copy.c_str(), nullptr);
    if (!sameNumber(expected, v)) {
        std::fprintf(stderr, "readNumber(\"%s\") = %.17g, strtod gives %.17g\n", copy.c_str(), v,
                     expected);
        FUZZ_CHECK(sameNumber(expected, v));
    }
}

// A text of at most 15 significant digits reads as a double that
// formatNumber writes back to a text that reads as that very double.
void checkFifteenDigits(FuzzedDataProvider& in)
{
    const bool negative = in.ConsumeBool();
    const auto mantissa = in.ConsumeIntegralInRange<std::uint64_t>(0, 999'999'999'999'999);
    const int exponent = in.ConsumeIntegralInRange<int>(-345, 325);
    const std::string text = (negative ? "-" : "") + std::to_string(mantissa) + "e"
                             + std::to_string(exponent);
    const double v = readNumber(text);
    checkAgainstStrtod(text, v);
    checkExact(text, v);
    if (std::isfinite(v))
        FUZZ_CHECK(sameNumber(readNumber(formatNumber(v)), v));
}

// A sum written without the residue of its terms: a text formatNumber
// writes, which lies within a unit of the larger term's 15th digit.
void checkSum(double term1, double term2)
{
    const double sum = term1 + term2;
    const double rounded = roundSum(sum, term1, term2);
    FUZZ_CHECK(formatSum(sum, term1, term2) == formatNumber(rounded));
    checkWritten(rounded);
    const double larger = std::max(std::fabs(term1), std::fabs(term2));
    if (std::isfinite(sum) && std::isfinite(larger))
        FUZZ_CHECK(std::fabs(rounded - sum) <= 1e-14 * larger + ulpAbove(sum));
    else
        FUZZ_CHECK(sameNumber(rounded, sum));
}

// The value of f(x) from its three terms, (a·x)·x + b·x + c, rounded as a
// sum: within a unit of the largest term's 15th digit, or of the sum's own
// where the terms add up beyond the largest.
void checkThreeTerms(double term1, double term2, double term3)
{
    const double sum = (term1 + term2) + term3;
    const double rounded = roundSum(sum, term1, term2, term3);
    checkWritten(rounded);
    const double largest = std::max({std::fabs(term1), std::fabs(term2), std::fabs(term3)});
    if (std::isfinite(sum) && std::isfinite(largest))
        FUZZ_CHECK(std::fabs(rounded - sum)
                   <= 1e-14 * std::max(largest, std::fabs(sum)) + ulpAbove(sum));
    else
        FUZZ_CHECK(sameNumber(rounded, sum));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double v = readNumber(text);
    checkWritten(v);
    checkAgainstStrtod(text, v);
    checkExact(text, v);
    // Blanks before the number are skipped.
    FUZZ_CHECK(sameNumber(readNumber(" " + std::string(text)), v));
    // A minus sign before a number that starts with a digit negates it.
    if (size > 0 && data[0] >= '0' && data[0] <= '9')
        FUZZ_CHECK(sameNumber(readNumber("-" + std::string(text)), -v));

    // Any double, NaNs, infinities and subnormals included, from raw bits.
    if (size >= sizeof(double)) {
        double bits = 0;
        std::memcpy(&bits, data, sizeof bits);
        checkWritten(bits);
    }
    if (size >= 2 * sizeof(double)) {
        double terms[2] = {};
        std::memcpy(terms, data, sizeof terms);
        checkSum(terms[0], terms[1]);
        // Terms that nearly cancel, as decimal steps do.
        checkSum(terms[0], -std::nextafter(terms[0], terms[1]));
    }
    if (size >= 3 * sizeof(double)) {
        double terms[3] = {};
        std::memcpy(terms, data, sizeof terms);
        checkThreeTerms(terms[0], terms[1], terms[2]);
        // Two terms that nearly cancel and a third, as at a vertex.
        checkThreeTerms(terms[0], terms[1], -std::nextafter(terms[0] + terms[1], terms[2]));
    }

    FuzzedDataProvider in(data, size);
    checkFifteenDigits(in);
    return 0;
}
