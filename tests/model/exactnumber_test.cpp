// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactnumber.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using R = NumberReading;

struct ExactReadCase {
    std::string text;
    NumberReading reading;
    const char* value;  // a reduced fraction; "0" for readings other than Number
    bool negative;
};

TEST(ReadExactNumber, ReadsTheTextByTheRulesOfReadNumber)
{
    const std::string digits300 = std::string(299, '7') + "1";
    // clang-format off
    const ExactReadCase cases[] = {
        {"0.1", R::Number, "1/10", false},
        {" 1.5e-3", R::Number, "3/2000", false},
        {"-3.9", R::Number, "-39/10", true},
        {"12", R::Number, "12", false},
        {".5", R::Number, "1/2", false},
        {"\u3000+2.50abc", R::Number, "5/2", false},           // ideographic space; stops at "a"
        {"1e", R::Number, "1", false},                          // an exponent mark without digits
        {"2E+2", R::Number, "200", false},
        {"\uFF19", R::Number, "9", false},                      // full-width ９
        {"\u22122", R::Number, "-2", true},                     // the minus sign −
        {"\uFF0D\uFF13\uFF0E\uFF15", R::Number, "-7/2", true},  // full-width －３．５
        {"-0", R::Number, "0", true},
        {"0.000e5", R::Number, "0", false},
        {digits300, R::Number, digits300.c_str(), false},
        {"1." + std::string(500, '0'), R::Number, "1", false},  // trailing zeros are no digits to carry
        {"nani", R::NoNumber, "0", false},
        {"\u00D7", R::NoNumber, "0", false},
        {"", R::NoNumber, "0", false},
        {" NaN", R::NoNumber, "0", false},
        {"-.", R::NoNumber, "0", true},
        {"e5", R::NoNumber, "0", false},
        {" \u221E", R::Infinite, "0", false},
        {"-\u221E", R::Infinite, "0", true},
        {"1e400", R::Infinite, "0", false},
        {"-1.8e308", R::Infinite, "0", true},
        {"1e999999999999999999999", R::Infinite, "0", false},
        {std::string(500, '3'), R::Infinite, "0", false},
        {"1e-400", R::Unreachable, "0", false},
        {"-1e-310", R::Unreachable, "0", true},                 // a subnormal double
        {digits300 + "3", R::Unreachable, "0", false},
        {"1." + std::string(499, '3'), R::Unreachable, "0", false},  // 500 digits
        {"0." + std::string(500, '3'), R::Unreachable, "0", false},
    };
    // clang-format on
    for (const ExactReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        const ExactNumber read = readExactNumber(c.text);
        EXPECT_EQ(c.reading, read.reading);
        EXPECT_EQ(mpq_class(c.value), read.value);
        EXPECT_EQ(c.negative, read.negative);
    }
}

mpq_class powerOfTen(long power)
{
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(power < 0 ? -power : power));
    return power < 0 ? mpq_class(mpz_class(1), p) : mpq_class(p);
}

TEST(ReadExactNumber, ReadsTheEndsOfTheRangeOfNormalDoublesExactly)
{
    const ExactNumber largest = readExactNumber("1.7976931348623157e308");
    ASSERT_EQ(NumberReading::Number, largest.reading);
    EXPECT_EQ(mpz_class("17976931348623157") * powerOfTen(292), largest.value);

    const ExactNumber smallest = readExactNumber("-2.2250738585072014e-308");
    ASSERT_EQ(NumberReading::Number, smallest.reading);
    EXPECT_EQ(mpz_class("-22250738585072014") * powerOfTen(-324), smallest.value);
}

}  // namespace
