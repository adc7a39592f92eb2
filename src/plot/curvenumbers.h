// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/exactcoefficients.h"
#include "plot/spokennumbers.h"

#include <optional>

struct DrawnCurve;

// The numbers of a curve as its description and its Braille reading write
// them, exact where the texts allow, else as the boxes show them.
struct CurveNumbers {
    std::optional<ExactCoefficients> exact;
    WrittenNumber a, b, c, p, q;
    bool finite = true;  // every number is one a double holds (always when exact)
    double generalA = 0, generalB = 0, generalC = 0;  // the general row as the boxes show it
};

// The numbers of the curve: its exact coefficients where exactCoefficientsOf
// gives them, else the doubles with the other row as the boxes write it,
// without the residue of terms that cancel. Without a vertex, p and q are 0.
CurveNumbers numbersOf(const DrawnCurve& curve);
