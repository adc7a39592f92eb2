// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exacttext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A rational from its text, reduced.
mpq_class q(const char* text)
{
    mpq_class v(text);
    v.canonicalize();
    return v;
}

struct TextCase {
    const char* value;
    const char* exact;
    bool fraction;
    const char* approximate;
};

TEST(ExactText, WritesDecimalsThatTerminateAndFractionsOtherwise)
{
    // clang-format off
    const TextCase cases[] = {
        {"3", "3", false, "3"},
        {"-12", "-12", false, "-12"},
        {"0", "0", false, "0"},
        {"49/100", "0.49", false, "0.49"},
        {"-39/10", "-3.9", false, "-3.9"},
        {"12/5", "2.4", false, "2.4"},
        {"1/1024", "0.0009765625", false, "0.000977"},
        {"1/1048576", "0.00000095367431640625", false, "0.000000954"},
        {"100000000000000000000", "100000000000000000000", false, "100000000000000000000"},
        {"-123456789012345678", "-123456789012345678", false, "-123456789012345678"},
        {"123456789012345/10", "12345678901234.5", false, "12345678901235"},
        {"1234567890123456/10", "5分の617283945061728", true, "123456789012346"},
        {"-1/6", "-6分の1", true, "-0.167"},
        {"-1/12", "-12分の1", true, "-0.0833"},
        {"2/3", "3分の2", true, "0.667"},
        {"100/3", "3分の100", true, "33.3"},
        {"-2469/2", "-1234.5", false, "-1235"},
        {"1999/2000", "0.9995", false, "1"},
        {"19999/20", "999.95", false, "1000"},
    };
    // clang-format on
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.exact, exactText(q(c.value)));
        EXPECT_EQ(c.fraction, isWrittenAsFraction(q(c.value)));
        EXPECT_EQ(c.approximate, approximateText(q(c.value)));
    }
}

struct SurdCase {
    const char* center;
    const char* coefficient;
    int radicand;
    const char* minus;
    const char* plus;
    const char* both;
    const char* approximateMinus;
    const char* approximatePlus;
};

TEST(SurdText, WritesTheRootsOverTheirCommonDenominator)
{
    // clang-format off
    const SurdCase cases[] = {
        {"3", "1", 2, "3 - ルート2", "3 + ルート2", "3 ± ルート2", "1.59", "4.41"},
        {"-1/2", "1/2", 5, "2分の(-1 - ルート5)", "2分の(-1 + ルート5)",
         "2分の(-1 ± ルート5)", "-1.62", "0.618"},
        {"1/3", "1/2", 2, "6分の(2 - 3ルート2)", "6分の(2 + 3ルート2)",
         "6分の(2 ± 3ルート2)", "-0.374", "1.04"},
        {"-87/100", "3/100", 241, "100分の(-87 - 3ルート241)",
         "100分の(-87 + 3ルート241)", "100分の(-87 ± 3ルート241)", "-1.34", "-0.404"},
        {"0", "1", 3, "-ルート3", "ルート3", "±ルート3", "-1.73", "1.73"},
        {"0", "1/2", 5, "-2分のルート5", "2分のルート5", "±2分のルート5",
         "-1.12", "1.12"},
        {"-4", "2", 3, "-4 - 2ルート3", "-4 + 2ルート3", "-4 ± 2ルート3", "-7.46", "-0.536"},
    };
    // clang-format on
    for (const SurdCase& c : cases) {
        SCOPED_TRACE(std::string(c.center) + " ± " + c.coefficient + "√"
                     + std::to_string(c.radicand));
        const mpq_class center = q(c.center), coefficient = q(c.coefficient);
        const mpz_class radicand = c.radicand;
        EXPECT_EQ(c.minus, surdText(center, coefficient, radicand, -1));
        EXPECT_EQ(c.plus, surdText(center, coefficient, radicand, +1));
        EXPECT_EQ(c.both, plusMinusSurdText(center, coefficient, radicand));
        EXPECT_EQ(c.approximateMinus, approximateSurdText(center, coefficient, radicand, -1));
        EXPECT_EQ(c.approximatePlus, approximateSurdText(center, coefficient, radicand, +1));
    }
}

}  // namespace
