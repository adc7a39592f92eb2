#include "model/numbertext.h"

#include <gtest/gtest.h>

TEST(ReadNumber, StartTexts)
{
    EXPECT_EQ(readNumber(" 1"), 1);
    EXPECT_EQ(readNumber("-5"), -5);
    EXPECT_EQ(readNumber("0.1"), 0.1);
    EXPECT_EQ(readNumber("-.5"), -0.5);
    EXPECT_EQ(readNumber("3abc"), 3);
    EXPECT_EQ(readNumber(""), 0);
    EXPECT_EQ(readNumber("\u00D7"), 0);
    EXPECT_EQ(readNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(readNumber("1e-400"), 0);
    EXPECT_EQ(formatNumber(0.1 + 0.2), " 0.3");
    EXPECT_EQ(formatNumber(-0.0), " 0");
    EXPECT_EQ(formatNumber(1e15), " 1e+15");
    EXPECT_EQ(formatNumber(-5), "-5");
}
