// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/numbertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Equal as numbers, with NaN equal to NaN (zeros of either sign are equal:
// both are written " 0").
void expectSameNumber(double expected, double actual)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << actual;
    else
        EXPECT_EQ(expected, actual);
}

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, ReadsTheNumberAtTheStartOfTheText)
{
    // clang-format off
    const ReadCase cases[] = {
        // The start texts of the boxes.
        {" 1", 1}, {" 0", 0}, {"-5", -5}, {" 5", 5}, {"0.1", 0.1}, {"0.2", 0.2},
        // Point without a leading digit, leading zeros.
        {"-.5", -0.5}, {".25", 0.25}, {"007", 7}, {"1.", 1},
        // Reading stops at the first character that cannot continue it.
        {"3abc", 3}, {"12.5kg", 12.5}, {"1 2", 1}, {"1,5", 1}, {"1.2.3", 1.2}, {"0x1A", 0},
        {"5\xFF", 5},
        // Nothing that starts a number.
        {"", 0}, {"abc", 0}, {"\u00D7", 0}, {"   ", 0}, {"-", 0}, {".", 0}, {"-.", 0},
        {"- 5", 0}, {"+-5", 0}, {"e5", 0}, {"\xFF" "5", 0}, {"na", 0},
        // Blanks before the number, signs, full-width forms typed through an
        // input method.
        {"\t 7", 7}, {"\u3000\uFF18", 8}, {"\uFF11\uFF12\uFF0E\uFF15", 12.5}, {"\uFF0D\uFF13", -3},
        {"\u22123", -3}, {"+4", 4}, {"\uFF0B4", 4},
        // Exponents; a mark without digits is not part of the number.
        {"2e3", 2000}, {"2E-3", 0.002}, {"1.5e+15", 1.5e15}, {"1e", 1}, {"1e+", 1}, {"1ex", 1},
        {"0e999999", 0},
        // Beyond the range of a double.
        {"1e999", Inf}, {"-1e999", -Inf}, {"1e-400", 0}, {"-1e-400", 0},
        {"1e99999999999999999999", Inf}, {"1e-99999999999999999999", 0},
        // Exponents beyond any integer type.
        {"1e9223372036854775808", Inf}, {"1e18446744073709551617", Inf},
        {"-1e9223372036854775808", -Inf}, {"1e-9223372036854775809", 0},
        {"4.94065645841247e-324", std::numeric_limits<double>::denorm_min()},
        // Texts that do not begin with a number, after blanks and a sign: words
        // of any kind and symbols, the texts written for the values that are
        // not finite among them.
        {"nan", 0}, {" NaN", 0}, {"NAN", 0}, {"nani", 0}, {"nanx", 0}, {"Infinity", 0},
        {"inf", 0}, {"-inf", 0}, {"\u00D7", 0}, {"x1", 0}, {"-e5", 0}, {"e5", 0},
        // The infinity sign, as the program writes infinities, reads as one.
        {" \u221E", Inf}, {"-\u221E", -Inf}, {"\u221E", Inf}, {"+\u221E", Inf},
        {"\u3000\uFF0D\u221E", -Inf}, {"\u221E5", Inf}, {"-\u221Ex", -Inf}, {"- \u221E", 0},
    };
    // clang-format on
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        expectSameNumber(c.value, readNumber(c.text));
    }
}

TEST(ReadNumber, LongTextsAreReadToTheLastDigit)
{
    // The decimal exactly halfway between 1 and the next double: the tie goes
    // to 1, and any non-zero digit however far behind decides for the next.
    const std::string halfway = "1.00000000000000011102230246251565404236316680908203125";
    const double above = std::nextafter(1.0, 2.0);
    const std::string farZeros(10000 - halfway.size() - 1, '0');

    struct LongCase {
        std::string text;
        double value;
    };
    // clang-format off
    const std::vector<LongCase> longCases = {
        {halfway, 1.0},
        {halfway + farZeros + "1", above},
        {halfway + farZeros + "0", 1.0},
        {"1" + std::string(307, '0'), 1e307},
        {"1" + std::string(499, '0'), Inf},  // 500 digits
        {"0." + std::string(500, '3'), 1.0 / 3},
        {std::string(10000, '9'), Inf},
        {"-" + std::string(9999, '9'), -Inf},
        {"0." + std::string(9997, '0') + "1", 0},
        {std::string(9999, ' ') + "7", 7},
        {"0." + std::string(400, '0') + "1e405", 1e4},
        {"0." + std::string(200000, '0') + "1e200005", 1e4},  // zeros beyond any exponent cap
        {"1e99999999999999999999999", Inf},
        {"1e-99999999999999999999999", 0},
    };
    // clang-format on
    for (const LongCase& c : longCases) {
        SCOPED_TRACE("text of " + std::to_string(c.text.size()) + " characters starting \""
                     + c.text.substr(0, 20) + "\"");
        EXPECT_EQ(c.value, readNumber(c.text));
    }
}

struct FormatCase {
    double value;
    const char* text;
};

TEST(FormatNumber, WritesShortLocaleFreeTexts)
{
    // clang-format off
    const FormatCase cases[] = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {1, " 1"},
        {-5, "-5"},
        {100, " 100"},
        {0.5, " 0.5"},
        {-0.25, "-0.25"},
        {0.1 + 0.2, " 0.3"},
        {1.1 * 1.1, " 1.21"},
        {1.0 / 3, " 0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {1234567.25, " 1234567.25"},
        {123456789012345.0, " 123456789012345"},
        {1e14, " 100000000000000"},
        {1e15, " 1e+15"},
        {-1234567890123456.0, "-1.23456789012346e+15"},
        {1e300, " 1e+300"},
        {1e-4, " 0.0001"},
        // Small magnitudes in plain decimal down to 1e-15, beyond with an exponent.
        {-1e-5, "-0.00001"},
        {1.5e-7, " 0.00000015"},
        {-6.15e-5, "-0.0000615"},
        {9.99621775e-6, " 0.00000999621775"},
        {1e-15, " 0.000000000000001"},
        {-1.0 / 3 * 1e-10, "-0.0000000000333333333333333"},
        {9.99e-16, " 9.99e-16"},
        {9.999999999999999e-16, " 0.000000000000001"},  // 15 digits round it up to 1e-15
        {1.5e-16, " 1.5e-16"},
        {-1e-100, "-1e-100"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247e-324"},
        {std::numeric_limits<double>::max(), " 1.7976931348623157e+308"},
        {Inf, " \u221E"},
        {-Inf, "-\u221E"},
        {NaN, " NaN"},
        {-NaN, " NaN"},
    };
    // clang-format on
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, formatNumber(c.value));
        // The plain text is the box's without its one leading blank.
        const std::string boxText = c.text;
        EXPECT_EQ(boxText.substr(boxText.front() == ' ' ? 1 : 0), numberText(c.value));
    }
}

TEST(DecimalPlaces, CountsThePlacesOfTheWrittenText)
{
    const struct {
        double value;
        int places;
    } cases[] = {
        {3, 0},      {-0.5, 1},     {1.25, 2},    {0.1 + 0.2, 1},
        {1.5e-7, 8}, {1.5e-16, 17}, {-1e-16, 16}, {1e-30, 20},  // at most 20
        {1.5e15, 0}, {1e300, 0},    {Inf, 0},     {NaN, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.places, decimalPlaces(c.value));
    }
}

// The values a round trip must survive: extremes, subnormals, powers of ten
// around the notation switches, sums of decimal steps and random finite
// doubles.
std::vector<double> roundTripValues()
{
    // clang-format off
    std::vector<double> values = {
        0.0, -0.0, 1, -1, 0.1, 0.2, 0.1 + 0.2, 1.0 / 3, std::numbers::pi, -std::numbers::e, 1e15, 1e15 - 1,
        999999999999999.5, 1e-4, 9.99999999999999e-5, 1e-5, 9007199254740993.0,
        std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
        std::nextafter(std::numeric_limits<double>::max(), 0.0),
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min(),
        3 * std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min() / 3,
    };
    // clang-format on
    for (double step : {0.1, 0.2, 0.05, 0.01, 0.3, 0.7, -0.1}) {
        double sum = 0;
        for (int i = 0; i < 300; ++i)
            values.push_back(sum += step);
    }
    std::mt19937_64 random(20240601);
    for (int added = 0; added < 20000;) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            values.push_back(value);
            ++added;
        }
    }
    std::uniform_real_distribution<double> small(-20, 20);
    for (int i = 0; i < 5000; ++i)
        values.push_back(small(random));
    return values;
}

TEST(FormatNumber, EveryTextReadsBackAsTheValueOfItsDigits)
{
    for (double value : roundTripValues()) {
        const std::string text = formatNumber(value);
        SCOPED_TRACE(text);
        const double read = readNumber(text);
        // Writing what was read gives the same text again.
        EXPECT_EQ(text, formatNumber(read));
        // What is read is the double nearest to the digits written (the
        // process locale is "C" here, so strtod is a trustworthy reference).
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), read);
        // 15 digits behind the point and 14 zeros before them, as for
        // "-0.00000000000000123456789012345", are the longest.
        ASSERT_LE(text.size(), 32u);
    }
    // The infinities read back as what they show; a NaN holds no number.
    EXPECT_EQ(Inf, readNumber(formatNumber(Inf)));
    EXPECT_EQ(-Inf, readNumber(formatNumber(-Inf)));
    EXPECT_EQ(0, readNumber(formatNumber(NaN)));
}

TEST(FormatSum, WritesSumsOfCancellingTermsWithoutTheirResidue)
{
    struct SumCase {
        const char* name;
        double sum, term1, term2;
        const char* text;
    };
    const double a = 1, b = 0.2, c = 0.01;  // (x + 0.1)²
    // clang-format off
    const SumCase cases[] = {
        {"q of (x + 0.1)²", -(b * b - (4 * a) * c) / (4 * a), c, (b * b) / (4 * a), " 0"},
        {"c of 0.1(x - 3)² - 0.9", ((0.1 * 3) * 3) + -0.9, (0.1 * 3) * 3, -0.9, " 0"},
        {"1.2 less 1.1", 1.2 - 1.1, 1.2, 1.1, " 0.1"},
        {"1.06 less 1", 1.06 - 1, 1.06, 1, " 0.06"},
        {"-5.1 plus 5", -5.1 + 5, -5.1, 5, "-0.1"},
        {"1e20 less 1e20 plus a little", (1e20 + 65536) - 1e20, 1e20 + 65536, 1e20, " 0"},
        // Terms that do not cancel keep the 15 significant digits.
        {"0.1 plus 0.2", 0.1 + 0.2, 0.1, 0.2, " 0.3"},
        {"a third plus 1", 1.0 / 3 + 1, 1.0 / 3, 1, " 1.33333333333333"},
        {"a sixth less a third", 1.0 / 6 - 1.0 / 3, 1.0 / 6, 1.0 / 3, "-0.166666666666667"},
        {"small terms", 1e-5 - 3.78225e-9, 1e-5, 3.78225e-9, " 0.00000999621775"},
        {"tiny terms", 3e-300 - 1e-300, 3e-300, 1e-300, " 2e-300"},
        {"half a unit of the last place rounds up", 1 + 6e-15 - 1, 1 + 6e-15, 1, " 0.00000000000001"},
        {"less than half rounds to 0", 1 + 4e-15 - 1, 1 + 4e-15, 1, " 0"},
        {"one digit left, at the 15th place", 1.00000000000003 - 1, 1.00000000000003, 1,
         " 0.00000000000003"},
        // Terms on either side of a power of ten: the place is the larger
        // term's 15th digit, so digits of the smaller one below it go.
        {"10 less 9.99999999999999", 10 - 9.99999999999999, 10, 9.99999999999999, " 0"},
        {"1 less 0.000000000000001", 1 - 1e-15, 1, 1e-15, " 1"},
        {"back up across the power of ten", 9.99999999999999 + 1e-14, 9.99999999999999, 1e-14,
         " 10"},
        // What is not finite stays as it is.
        {"overflow", 1e308 + 1e308, 1e308, 1e308, " \u221E"},
        {"near the largest double", -1.7976931348623157e308 + 1e292, -1.7976931348623157e308, 1e292,
         "-1.7976931348623155e+308"},
        {"infinite term", Inf - 1, Inf, 1, " \u221E"},
        {"no number", NaN, 1, 1, " NaN"},
        {"zero terms", -0.0, 0, -0.0, " 0"},
    };
    // clang-format on
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.text, formatSum(c.sum, c.term1, c.term2));
        if (!std::isnan(c.sum)) {
            EXPECT_EQ(readNumber(c.text), roundSum(c.sum, c.term1, c.term2));
        }
    }
}

// f(x) = (a·x)·x + b·x + c rounded at the 15th significant digit of the
// largest of its three terms, whichever term that is.
TEST(RoundSum, RoundsThreeTermsAtTheLargest)
{
    struct ThreeTermCase {
        const char* name;
        double term1, term2, term3;
        double rounded;
    };
    // clang-format off
    const ThreeTermCase cases[] = {
        // The vertex of 2.1(x + 3.9)² + 2.4 as the conversion stores it.
        {"the middle term sets the place", 31.940999999999995, -63.88199999999999, 34.341, 2.4},
        {"terms that cancel", 0.1, 0.2, -0.3, 0},
        {"a term below the place rounds away", 1000, -999.9, 1e-13, 0.1},
        {"terms that do not cancel keep 15 digits", 1.0 / 3, 1e-5, 2, 2.33334333333333},
        {"tiny terms", 1e-300, 2e-300, 3e-300, 6e-300},
        {"one term", 0, 0, 0.1 + 0.2, 0.3},
        // What is not finite, and what rounds beyond the largest double,
        // stays as it is.
        {"an infinite term", 1, Inf, 1, Inf},
        {"near the largest double", 1.7976931348623157e308, 0, 0, 1.7976931348623157e308},
    };
    // clang-format on
    for (const ThreeTermCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double sum = (c.term1 + c.term2) + c.term3;
        EXPECT_EQ(c.rounded, roundSum(sum, c.term1, c.term2, c.term3));
    }
    // A term that is no number leaves the sum it was not part of as it is,
    // in any place.
    EXPECT_EQ(0.30000000000000004, roundSum(0.1 + 0.2, 0.1, 0.2, NaN));
    EXPECT_EQ(0.30000000000000004, roundSum(0.1 + 0.2, 0.1, NaN, 0.2));
}

// The text of units / 10^scale as an exact decimal, in the form formatNumber
// writes it.
std::string decimalText(long long units, int scale)
{
    const bool negative = units < 0;
    long long magnitude = negative ? -units : units;
    long long divisor = 1;
    for (int i = 0; i < scale; ++i)
        divisor *= 10;
    std::string text = (negative ? "-" : " ") + std::to_string(magnitude / divisor);
    std::string fraction = std::to_string(magnitude % divisor);
    fraction.insert(0, scale - fraction.size(), '0');
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    if (!fraction.empty())
        text += "." + fraction;
    return text;
}

// The general rows a = 0.1..1, b and c = -2..2 in steps of 0.1: the vertex
// row's q = c - b²/(4a) shows " 0" wherever the exact value is 0, and
// otherwise reads back as the exact value to within a unit of the last place
// written, the 15th significant digit of the larger term.
TEST(FormatSum, TheVertexOfDecimalCoefficientsShowsNoResidue)
{
    for (int ai = 1; ai <= 10; ++ai) {
        for (int bi = -20; bi <= 20; ++bi) {
            for (int ci = -20; ci <= 20; ++ci) {
                const double a = readNumber(decimalText(ai, 1));
                const double b = readNumber(decimalText(bi, 1));
                const double c = readNumber(decimalText(ci, 1));
                const double q = -(b * b - (4 * a) * c) / (4 * a);
                const double larger = std::max(std::fabs(c), std::fabs((b * b) / (4 * a)));
                const std::string text = formatSum(q, c, (b * b) / (4 * a));
                SCOPED_TRACE(decimalText(ai, 1) + "," + decimalText(bi, 1) + ","
                             + decimalText(ci, 1) + " -> q" + text);
                // q in tenths: (4·a·c - b²) / (40·a), exact as integers.
                const long long numerator = 4LL * ai * ci - 1LL * bi * bi;
                if (numerator == 0) {
                    EXPECT_EQ(" 0", text);
                    continue;
                }
                const double exact = static_cast<double>(numerator) / (40.0 * ai);
                EXPECT_LE(std::fabs(readNumber(text) - exact), 1e-14 * larger);
            }
        }
    }
}

// A spin press reads the box, adds the step and writes the sum back. Pressed
// many times over, the box shows the decimal sums, zero included when the
// value passes through it.
TEST(FormatNumber, RepeatedDecimalStepsStayDecimal)
{
    struct StepCase {
        const char* start;
        const char* step;
        long long startUnits;
        long long stepUnits;
        int scale;
    };
    // clang-format off
    const StepCase cases[] = {
        {" 0", "0.1", 0, 1, 1},     {" 1", "-0.1", 10, -1, 1},  {"-5", "0.2", -50, 2, 1},
        {" 0", "0.01", 0, 1, 2},    {"0.05", "-0.1", 5, -10, 2}, {" 3", "-0.7", 30, -7, 1},
        {"2.3", "-1.1", 23, -11, 1}, {"1.06", "-1", 106, -100, 2}, {"-5.1", "5", -51, 50, 1},
        {" 0", "0.3", 0, 3, 1},     {"0.001", "0.007", 1, 7, 3},
    };
    // clang-format on
    for (const StepCase& c : cases) {
        SCOPED_TRACE(std::string("from ") + c.start + " by " + c.step);
        std::string text = c.start;
        const double step = readNumber(c.step);
        for (int press = 1; press <= 2000; ++press) {
            const double value = readNumber(text);
            text = formatSum(value + step, value, step);
            ASSERT_EQ(decimalText(c.startUnits + press * c.stepUnits, c.scale), text)
                << "after " << press << " presses";
        }
    }
}

// Restores the process locale when a test has changed it.
class LocaleGuard {
public:
    LocaleGuard() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~LocaleGuard() { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST(NumberText, IgnoresACommaDecimalLocale)
{
    LocaleGuard guard;
    const char* found = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "ru_RU.UTF-8", "ru_RU.utf8", "es_ES.UTF-8", "es_ES.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            found = name;
            break;
        }
    }
    if (found == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    ASSERT_STREQ(",", std::localeconv()->decimal_point) << found;

    EXPECT_EQ(0.5, readNumber("0.5"));
    EXPECT_EQ(-12.25, readNumber("-12.25"));
    EXPECT_EQ(0, readNumber("0,5"));
    EXPECT_EQ(1, readNumber("1,5"));
    EXPECT_EQ(1.5e-7, readNumber("1.5e-07"));
    EXPECT_EQ(" 0.3", formatNumber(0.1 + 0.2));
    EXPECT_EQ(" 1234567.25", formatNumber(1234567.25));
    EXPECT_EQ("-0.00000015", formatNumber(-1.5e-7));
    EXPECT_EQ("-1.5e-16", formatNumber(-1.5e-16));
}

}  // namespace
