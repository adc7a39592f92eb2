// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quadraticroots.h"

#include "model/exactcoefficients.h"

#include <gtest/gtest.h>

namespace {

using Kind = QuadraticRoots::Kind;

ExactCoefficients general(const mpq_class& a, const mpq_class& b, const mpq_class& c)
{
    ExactCoefficients f;
    f.a = a;
    f.b = b;
    f.c = c;
    f.hasVertex = true;
    return f;
}

struct RootsCase {
    const char* name;
    ExactCoefficients f;
    Kind kind;
    mpq_class first, second;        // Touching, TwoRational
    mpq_class center, coefficient;  // TwoIrrational, BeyondReach (center)
    mpz_class radicand;
};

TEST(RootsOf, FindsTheRealRootsExactly)
{
    const mpq_class none = 0;
    const mpz_class largePrimes = mpz_class(100003) * 100019 * 100043;
    // clang-format off
    const RootsCase cases[] = {
        {"x² + 1", general(1, 0, 1), Kind::None, none, none, none, none, 0},
        {"(x - 0.1)²", general(1, mpq_class(-1, 5), mpq_class(1, 100)), Kind::Touching,
         mpq_class(1, 10), none, mpq_class(1, 10), none, 0},
        {"3x² + x", general(3, 1, 0), Kind::TwoRational, mpq_class(-1, 3), 0, mpq_class(-1, 6), none, 0},
        {"-x² + 4, opening downwards", general(-1, 0, 4), Kind::TwoRational, -2, 2, 0, none, 0},
        {"2(x - 3)² - 4", general(2, -12, 14), Kind::TwoIrrational, none, none, 3, 1, 2},
        {"x² + x - 1", general(1, 1, -1), Kind::TwoIrrational, none, none, mpq_class(-1, 2), mpq_class(1, 2), 5},
        {"-x² + 2x + 1", general(-1, 2, 1), Kind::TwoIrrational, none, none, 1, 1, 2},
        {"-5x² - 8.7x - 2.7", general(-5, mpq_class(-87, 10), mpq_class(-27, 10)), Kind::TwoIrrational,
         none, none, mpq_class(-87, 100), mpq_class(3, 100), 241},
        {"x² - three large primes", general(1, 0, -largePrimes), Kind::BeyondReach, none, none, 0, none, 0},
    };
    // clang-format on
    for (const RootsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QuadraticRoots roots = rootsOf(c.f);
        EXPECT_EQ(c.kind, roots.kind);
        EXPECT_EQ(c.first, roots.first);
        EXPECT_EQ(c.second, roots.second);
        EXPECT_EQ(c.center, roots.center);
        EXPECT_EQ(c.coefficient, roots.coefficient);
        EXPECT_EQ(c.radicand, roots.radicand);
    }
}

}  // namespace
