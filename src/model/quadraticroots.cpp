// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/quadraticroots.h"

#include "model/exactcoefficients.h"

QuadraticRoots rootsOf(const ExactCoefficients&) { return {}; }
