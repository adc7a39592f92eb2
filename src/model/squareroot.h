// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

#include <optional>

// √v written as coefficient·√radicand: coefficient a positive rational,
// radicand a square-free positive integer (1 when v is a rational's square).
struct SquareRoot {
    mpq_class coefficient;
    mpz_class radicand;
};

// √v for a rational v > 0, simplified. The square-free part is found by
// trial division by the primes below SquareRootTrialBound and a
// perfect-square test of what remains; std::nullopt when that cofactor is
// too large for this to settle whether it is square-free.
std::optional<SquareRoot> squareRootOf(const mpq_class& v);

// The trial divisors of squareRootOf are the primes below this bound.
inline constexpr unsigned long SquareRootTrialBound = 100'000;
