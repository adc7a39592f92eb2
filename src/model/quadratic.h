// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/form1.h"

// f(x) = a·x² + b·x + c with the stored coefficients, always evaluated in
// this order of operations so the curve and the markers agree to the bit.
inline double quadraticAt(const Form1& form, double x)
{
    return (form.coefA * x) * x + form.coefB * x + form.coefC;
}
