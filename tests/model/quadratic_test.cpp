// SPDX-License-Identifier: GPL-3.0-or-later
// f(x) is (a·x)·x + b·x + c with every product and sum rounded to a double in
// that order: the curve, the markers and the trails agree to the bit only
// if the compiler fuses nothing into a multiply-add.
#include "model/quadratic.h"
#include "model/windowstate.h"

#include <gtest/gtest.h>

#include <memory>

// Samples of the curve at the start density, x being the running sum from
// 10, with f(x) as IEEE 754 double arithmetic gives it when each operation
// is rounded in turn (Python's floats, which fuse nothing, worked them out).
// At each of these points every other order gives another value: Horner's
// (a·x + b)·x + c, a·(x·x), (a·x)·x + (b·x + c), a multiply-add fused
// anywhere, and the exact value rounded once.
TEST(Quadratic, EveryOperationIsRoundedInItsOrder)
{
    struct Sample {
        double a, b, c, x, y;
    };
    const Sample samples[] = {
        {0.7, 3.3, 0.7, -6.349999999999993, 7.970749999999961},
        {0.2, -1.7, 1.1, 9.449999999999992, 2.8954999999999864},
        {0.2, 0.1, -2, 2.9499999999999904, 0.03549999999998743},
        {1.5, 0.3, 0.1, -2.0500000000000087, 5.78875000000005},
        {0.2, 0.1, 0.3, -2.6500000000000066, 1.4395000000000067},
    };
    auto form = std::make_unique<WindowState>();
    for (const Sample& s : samples) {
        form->coefficients = {};
        form->coefficients.a = s.a;
        form->coefficients.b = s.b;
        form->coefficients.c = s.c;
        EXPECT_EQ(s.y, quadraticAt(*form, s.x))
            << "a " << s.a << " b " << s.b << " c " << s.c << " x " << s.x;
    }
}
