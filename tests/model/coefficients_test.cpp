// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coefficients.h"

#include "fakewindow.h"
#include "model/windowstate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using Texts = std::array<const char*, 6>;

constexpr double KeptP = 7;  // p and q before the conversion, to see them kept
constexpr double KeptQ = -8;

struct ConversionCase {
    const char* name;
    bool generalSource;
    Texts before;
    Texts after;
    double a, b, c, p, q;
};

// The source row stays as typed; the other row gets the formatted values.
// The coefficients kept are the doubles the conversion gives, last bits
// included (-0.04000000000000001 for (-0.2 · 2) · 0.1); the boxes show them
// rounded.
// clang-format off
const ConversionCase conversionCases[] = {
    {"general 1 2 3", true, {"1", "2", "3", "x", "x", "x"},
     {"1", "2", "3", " 1", "-1", " 2"}, 1, 2, 3, -1, 2},
    {"general with fractions", true, {"2", "-3", "1", "", "", ""},
     {"2", "-3", "1", " 2", " 0.75", "-0.125"}, 2, -3, 1, 0.75, -0.125},
    {"vertex 2 3 -4", false, {"x", "x", "x", "2", "3", "-4"},
     {" 2", "-12", " 14", "2", "3", "-4"}, 2, -12, 14, 3, -4},
    {"vertex with decimal steps", false, {"", "", "", " 0.1", " 0.2", " 0.3"},
     {" 0.1", "-0.04", " 0.304", " 0.1", " 0.2", " 0.3"}, 0.1, -0.04000000000000001, 0.304, 0.2,
     0.3},
    // Terms that cancel leave no residue in the box.
    {"general (x + 0.1)²", true, {"1", "0.2", "0.01", "", "", ""},
     {"1", "0.2", "0.01", " 1", "-0.1", " 0"}, 1, 0.2, 0.01, -0.1, -1.734723475976807e-18},
    {"vertex 0.1(x - 3)² - 0.9", false, {"", "", "", "0.1", "3", "-0.9"},
     {" 0.1", "-0.6", " 0", "0.1", "3", "-0.9"}, 0.1, -0.6000000000000001, 1.1102230246251565e-16,
     3, -0.9},
    // q is kept as -(b² - 4ac) / 4a, a last bit above c - b²/4a; the box
    // shows the sum c - b²/4a.
    {"general 0.1 0.1 0.1", true, {"0.1", "0.1", "0.1", "", "", ""},
     {"0.1", "0.1", "0.1", " 0.1", "-0.5", " 0.075"}, 0.1, 0.1, 0.1, -0.5, 0.07500000000000001},
    {"general -(x - 1.5)² + 2.25", true, {"-1", "3", "0", "", "", ""},
     {"-1", "3", "0", "-1", " 1.5", " 2.25"}, -1, 3, 0, 1.5, 2.25},
    // Small values in plain decimal, so a narrow box shows their leading zeros.
    {"general with small values", true, {"1", "0.000123", "0.00001", "", "", ""},
     {"1", "0.000123", "0.00001", " 1", "-0.0000615", " 0.00000999621775"}, 1, 0.000123,
     0.00001, -0.0000615, 9.996217750000001e-06},
    // A straight line has no vertex: p and q keep their values.
    {"general a 0", true, {"0", "2", "3", " 1", " 0", " 0"},
     {"0", "2", "3", " 0", "\u00D7", "\u00D7"}, 0, 2, 3, KeptP, KeptQ},
    {"general a empty", true, {"", "2", "3", " 1", " 0", " 0"},
     {"", "2", "3", " 0", "\u00D7", "\u00D7"}, 0, 2, 3, KeptP, KeptQ},
    {"general a shows the cross", true, {"\u00D7", "2", "3", " 1", " 0", " 0"},
     {"\u00D7", "2", "3", " 0", "\u00D7", "\u00D7"}, 0, 2, 3, KeptP, KeptQ},
    {"general a letters", true, {"abc", "2", "3", " 1", " 0", " 0"},
     {"abc", "2", "3", " 0", "\u00D7", "\u00D7"}, 0, 2, 3, KeptP, KeptQ},
    // The vertex side has no test of a: b = (-p * 2) * 0 is a negative zero.
    {"vertex a 0", false, {"", "", "", "0", "5", "3"},
     {" 0", " 0", " 3", "0", "5", "3"}, 0, 0, 3, 5, 3},
    // p = (-0) / 2 and q = -(0 - 0) / 4 are negative zeros.
    {"initialise texts", true, {"1", "0", "0", " 7", " 7", " 7"},
     {"1", "0", "0", " 1", " 0", " 0"}, 1, 0, 0, 0, 0},
    {"vertex p 0", false, {"", "", "", "3", "0", "1"},
     {" 3", " 0", " 1", "3", "0", "1"}, 3, 0, 1, 0, 1},
    {"vertex row showing crosses", false, {"0", "2", "3", " 1", "\u00D7", "\u00D7"},
     {" 1", " 0", " 0", " 1", "\u00D7", "\u00D7"}, 1, 0, 0, 0, 0},
};
// clang-format on

TEST(UpdateCoefficients, ConvertsTheSourceRowIntoTheOther)
{
    for (const ConversionCase& c : conversionCases) {
        SCOPED_TRACE(c.name);
        FakeWindow t;
        t.state.generalRowIsSource = c.generalSource;
        t.state.coefficients.p = KeptP;
        t.state.coefficients.q = KeptQ;
        for (int i = 0; i < 6; ++i)
            t.coefficientBoxes[i].contents = c.before[i];

        updateCoefficients(t.state);

        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(c.after[i], t.coefficientBoxes[i].contents) << "coefficient box " << i;
        EXPECT_EQ(c.a, t.state.coefficients.a);
        EXPECT_EQ(c.b, t.state.coefficients.b);
        EXPECT_EQ(c.c, t.state.coefficients.c);
        EXPECT_EQ(c.p, t.state.coefficients.p);
        EXPECT_EQ(c.q, t.state.coefficients.q);
        const int firstSource = c.generalSource ? 0 : 3;
        for (int i = firstSource; i < firstSource + 3; ++i)
            EXPECT_EQ(0, t.coefficientBoxes[i].writes) << "source box " << i << " was rewritten";
        EXPECT_EQ(c.generalSource, t.state.generalRowIsSource);
    }
}

// Each box of the other row is written exactly once, whatever the order,
// and no box of the source row at all.
TEST(UpdateCoefficients, WritesEachBoxOfTheOtherRowOnce)
{
    struct WriteCase {
        const char* name;
        bool generalSource;
        Texts texts;
    };
    // clang-format off
    const WriteCase cases[] = {
        {"general source", true, {"1", "2", "3", "", "", ""}},
        {"general source without a vertex", true, {"0", "2", "3", "", "", ""}},
        {"vertex source", false, {"", "", "", "2", "3", "-4"}},
    };
    // clang-format on
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeWindow t;
        for (int i = 0; i < 6; ++i)
            t.coefficientBoxes[i].contents = c.texts[i];
        t.state.generalRowIsSource = c.generalSource;

        updateCoefficients(t.state);

        const int firstOther = c.generalSource ? 3 : 0;
        for (int i = 0; i < 6; ++i) {
            const bool other = i >= firstOther && i < firstOther + 3;
            EXPECT_EQ(other ? 1 : 0, t.coefficientBoxes[i].writes) << "box " << i;
        }
    }
}

}  // namespace
