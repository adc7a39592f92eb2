// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/squareroot.h"

#include <gtest/gtest.h>

namespace {

struct RootCase {
    const char* name;
    mpq_class v;
    mpq_class coefficient;
    mpz_class radicand;
};

// Primes just above the trial divisors, whose products only the
// perfect-square test and the size of the cofactor can settle.
const mpz_class P1 = 100003, P2 = 100019, P3 = 100043;

TEST(SquareRootOf, WritesTheRootWithASquareFreeRadicand)
{
    // clang-format off
    const RootCase cases[] = {
        {"4", 4, 2, 1},
        {"8", 8, 2, 2},
        {"1/2", mpq_class(1, 2), mpq_class(1, 2), 2},
        {"12/49", mpq_class(12, 49), mpq_class(2, 7), 3},
        {"1/9", mpq_class(1, 9), mpq_class(1, 3), 1},
        {"21.69", mpq_class(2169, 100), mpq_class(3, 10), 241},
        {"2 · 3² · 5³ · 7", 2 * 9 * 125 * 7, 15, 70},
        {"a prime", 99991, 1, 99991},
        {"two primes above the divisors", P1 * P2, 1, P1 * P2},
        {"3 · a large prime's square", 3 * P1 * P1, P1, 3},
        {"the square of three large primes", P1 * P1 * P2 * P2 * P3 * P3, P1 * P2 * P3, 1},
        {"over a large prime's square", mpq_class(mpz_class(5), P2 * P2), mpq_class(mpz_class(1), P2), 5},
    };
    // clang-format on
    for (const RootCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<SquareRoot> root = squareRootOf(c.v);
        ASSERT_TRUE(root.has_value());
        EXPECT_EQ(c.coefficient, root->coefficient);
        EXPECT_EQ(c.radicand, root->radicand);
    }
}

TEST(SquareRootOf, GivesUpWhereTheCofactorIsBeyondReach)
{
    // Three large primes, or one and the square of another: no trial divisor
    // finds them, and the cofactor is too large to be known square-free.
    EXPECT_FALSE(squareRootOf(mpq_class(P1 * P2 * P3)).has_value());
    EXPECT_FALSE(squareRootOf(mpq_class(P1 * P2 * P2)).has_value());
    EXPECT_FALSE(squareRootOf(mpq_class(mpz_class(1), P1 * P2 * P3)).has_value());
    EXPECT_FALSE(squareRootOf(mpq_class(0)).has_value());
    EXPECT_FALSE(squareRootOf(mpq_class(-4)).has_value());
}

}  // namespace
