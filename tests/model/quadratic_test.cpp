// SPDX-License-Identifier: GPL-3.0-or-later
// f(x) is (a·x)·x + b·x + c with every product and sum rounded to a double in
// that order: the curve, the markers and the trails agree to the bit only
// if the compiler fuses nothing into a multiply-add.
#include "model/quadratic.h"
#include "model/windowstate.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// Each step stored in a volatile double, so each is rounded on its own
// whatever the compiler's contraction setting.
double stepByStep(double a, double b, double c, double x)
{
    volatile double ax = a * x;
    volatile double axx = ax * x;
    volatile double bx = b * x;
    volatile double sum = axx + bx;
    volatile double result = sum + c;
    return result;
}

}  // namespace

TEST(Quadratic, EveryOperationIsRoundedInItsOrder)
{
    auto form = std::make_unique<WindowState>();
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> coefficient(-10, 10);
    std::uniform_real_distribution<double> abscissa(-10, 10);
    for (int i = 0; i < 10000; ++i) {
        form->coefficients.a = coefficient(random);
        form->coefficients.b = coefficient(random);
        form->coefficients.c = coefficient(random);
        const double x = abscissa(random);
        ASSERT_EQ(stepByStep(form->coefficients.a, form->coefficients.b, form->coefficients.c, x),
                  quadraticAt(*form, x))
            << "a " << form->coefficients.a << " b " << form->coefficients.b << " c "
            << form->coefficients.c << " x " << x;
    }
}
