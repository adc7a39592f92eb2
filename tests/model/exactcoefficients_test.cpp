// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactcoefficients.h"

#include "fakewindow.h"
#include "model/coefficients.h"
#include "model/numbertext.h"
#include "model/windowstate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

using Texts = std::array<std::string, 3>;

// A form whose source row holds the texts and was taken up, as pressing
// Enter in it does.
struct SourceRow {
    FakeWindow form;
    int first;

    SourceRow(bool general, const Texts& texts) : first(general ? 0 : 3)
    {
        form.state.generalRowIsSource = general;
        for (int i = 0; i < 3; ++i)
            form.coefficientBoxes[first + i].contents = texts[i];
        updateCoefficients(form.state);
    }

    // Types into a source box without taking the text up.
    void type(int index, const std::string& text)
    {
        form.coefficientBoxes[first + index].contents = text;
    }
};

// A rational from its text, reduced.
mpq_class q(const char* text)
{
    mpq_class v(text);
    v.canonicalize();
    return v;
}

struct ExactCase {
    const char* name;
    bool general;
    Texts texts;
    const char *a, *b, *c, *p, *q;
    bool hasVertex;
};

TEST(ExactCoefficients, ReadTheSourceRowExactlyAndComputeTheOther)
{
    // clang-format off
    const ExactCase cases[] = {
        {"3x² + x", true, {"3", "1", "0"}, "3", "1", "0", "-1/6", "-1/12", true},
        {"x² + x - 1", true, {"1", "1", "-1"}, "1", "1", "-1", "-1/2", "-5/4", true},
        {"(x - 0.1)²", true, {"1", "-0.2", "0.01"}, "1", "-1/5", "1/100", "1/10", "0", true},
        {"2(x - 3)² - 4", false, {"2", "3", "-4"}, "2", "-12", "14", "3", "-4", true},
        {"2.1(x + 3.9)² + 2.4", false, {"2.1", "-3.9", "2.4"},
         "21/10", "819/50", "34341/1000", "-39/10", "12/5", true},
        {"full-width and minus sign", false, {"\uFF12", "\u22121.5", " 1e-1"},
         "2", "6", "46/10", "-3/2", "1/10", true},
        {"a line", true, {"0", "2", "-0.5"}, "0", "2", "-1/2", "0", "0", false},
        {"a constant from the vertex row", false, {"0", "5", "3"}, "0", "0", "3", "0", "0", false},
        {"words read as 0", true, {"nani", "\u00D7", "7"}, "0", "0", "7", "0", "0", false},
    };
    // clang-format on
    for (const ExactCase& c : cases) {
        SCOPED_TRACE(c.name);
        SourceRow row(c.general, c.texts);
        const std::optional<ExactCoefficients> f = exactCoefficients(row.form.state);
        ASSERT_TRUE(f.has_value());
        EXPECT_EQ(q(c.a), f->a);
        EXPECT_EQ(q(c.b), f->b);
        EXPECT_EQ(q(c.c), f->c);
        EXPECT_EQ(q(c.p), f->p);
        EXPECT_EQ(q(c.q), f->q);
        EXPECT_EQ(c.hasVertex, f->hasVertex);
    }
}

TEST(ExactCoefficients, TakeTheValueInForceWhereTheTextIsNotIt)
{
    // A spin press writes the sum without its residue and takes that text up.
    SourceRow stepped(true, {formatSum(0.1 + 0.2, 0.1, 0.2), "0", "0"});
    ASSERT_EQ(" 0.3", stepped.form.coefficientBoxes[0].contents);
    EXPECT_EQ(mpq_class(3, 10), exactCoefficients(stepped.form.state)->a);

    // A text typed and not taken up gives way to the value in force.
    SourceRow typed(true, {"3", "1", "0"});
    typed.type(0, "5");
    EXPECT_EQ(mpq_class(3), exactCoefficients(typed.form.state)->a);

    // The value in force is then the decimal the boxes write for it.
    SourceRow residue(true, {" 0.1", "0", "0"});
    residue.form.state.coefficients.a = 0.0999999999999996;
    EXPECT_EQ(q("999999999999996/10000000000000000"), exactCoefficients(residue.form.state)->a);

    SourceRow third(false, {"1", "0", "0"});
    third.form.state.coefficients.p = 1.0 / 3;
    EXPECT_EQ(q("333333333333333/1000000000000000"), exactCoefficients(third.form.state)->p);
}

TEST(ExactCoefficients, LeaveTheDoublesToTextsBeyondExactArithmetic)
{
    const Texts texts[] = {
        {"1e400", "0", "0"},
        {"1", "-\u221E", "0"},
        {"1", "0", "1e-400"},
        {"1", "0." + std::string(400, '7'), "0"},
    };
    for (const Texts& t : texts) {
        SCOPED_TRACE(t[0] + " " + t[1] + " " + t[2]);
        EXPECT_FALSE(exactCoefficients(SourceRow(true, t).form.state).has_value());
        EXPECT_FALSE(exactCoefficients(SourceRow(false, t).form.state).has_value());
    }
}

TEST(ExactCoefficients, ValueAtAndDiscriminant)
{
    SourceRow row(false, {"1", "0.1", "0"});  // (x - 0.1)²: f(-0.6) and f(0.8) tie exactly
    const ExactCoefficients f = *exactCoefficients(row.form.state);
    EXPECT_EQ(mpq_class(49, 100), valueAt(f, mpq_class(-6, 10)));
    EXPECT_EQ(mpq_class(49, 100), valueAt(f, mpq_class(8, 10)));
    EXPECT_EQ(0, discriminant(f));

    SourceRow general(true, {"3", "1", "-2"});
    EXPECT_EQ(25, discriminant(*exactCoefficients(general.form.state)));
}

}  // namespace
