// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/squareroot.h"

#include <cstdint>
#include <vector>

namespace {

// The primes below SquareRootTrialBound, by a sieve made on first use.
const std::vector<unsigned long>& trialPrimes()
{
    static const std::vector<unsigned long> primes = [] {
        std::vector<bool> composite(SquareRootTrialBound, false);
        std::vector<unsigned long> found;
        for (unsigned long n = 2; n < SquareRootTrialBound; ++n) {
            if (composite[n])
                continue;
            found.push_back(n);
            for (unsigned long m = n * n; m < SquareRootTrialBound; m += n)
                composite[m] = true;
        }
        return found;
    }();
    return primes;
}

// m = square² · radicand with radicand square-free, for an integer m > 0.
struct SquareFreeSplit {
    mpz_class square = 1;
    mpz_class radicand = 1;
};

// Splits m by trial division. What remains after the trial primes up to p
// has no prime factor below p; once it is below p³ it has at most two prime
// factors, so it is square-free unless it is a perfect square. std::nullopt
// when a remainder at least SquareRootTrialBound³ is no perfect square.
std::optional<SquareFreeSplit> splitSquare(mpz_class m)
{
    SquareFreeSplit split;
    for (const unsigned long p : trialPrimes()) {
        // An m that does not fit an unsigned long is compared no sooner than
        // it shrinks to one: only the early stop waits, never the answer.
        if (mpz_fits_ulong_p(m.get_mpz_t()) && m.get_ui() < std::uint64_t{p} * p * p)
            break;
        if (!mpz_divisible_ui_p(m.get_mpz_t(), p))
            continue;
        const mp_bitcnt_t times = mpz_remove(m.get_mpz_t(), m.get_mpz_t(),
                                             mpz_class(p).get_mpz_t());
        mpz_class power;
        mpz_ui_pow_ui(power.get_mpz_t(), p, times / 2);
        split.square *= power;
        if (times % 2 == 1)
            split.radicand *= p;
    }
    if (mpz_perfect_square_p(m.get_mpz_t())) {
        split.square *= sqrt(m);
        return split;
    }
    const mpz_class bound(SquareRootTrialBound);
    if (m >= bound * bound * bound)
        return std::nullopt;
    split.radicand *= m;
    return split;
}

}  // namespace

std::optional<SquareRoot> squareRootOf(const mpq_class& v)
{
    if (sgn(v) <= 0)
        return std::nullopt;
    // √(n/d) = √(n·d)/d
    const mpz_class& denominator = v.get_den();
    const std::optional<SquareFreeSplit> split = splitSquare(v.get_num() * denominator);
    if (!split)
        return std::nullopt;
    mpq_class coefficient(split->square, denominator);
    coefficient.canonicalize();
    return SquareRoot{coefficient, split->radicand};
}
