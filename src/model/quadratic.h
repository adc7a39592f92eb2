// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/windowstate.h"

// f(x) = a·x² + b·x + c with the stored coefficients, always evaluated in
// this order of operations so the curve and the markers agree to the bit.
inline double quadraticAt(const WindowState& state, double x)
{
    return (state.coefA * x) * x + state.coefB * x + state.coefC;
}
