// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gmpxx.h>

struct ExactCoefficients;

// The real roots of a·x² + b·x + c with a != 0, exactly.
struct QuadraticRoots {
    enum class Kind {
        None,           // no real root
        Touching,       // one double root: first
        TwoRational,    // first < second
        TwoIrrational,  // center ± coefficient·√radicand
        BeyondReach,    // two roots around center whose surd squareRootOf cannot simplify
    };
    Kind kind = Kind::None;
    mpq_class first, second;
    mpq_class center;       // -b/(2a), for every kind but None
    mpq_class coefficient;  // > 0
    mpz_class radicand;     // square-free, > 1
};

// The real roots of f, which must have a vertex (a != 0).
QuadraticRoots rootsOf(const ExactCoefficients& f);
