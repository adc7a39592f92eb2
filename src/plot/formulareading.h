// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

class Reading;
struct CurveNumbers;
struct DrawnCurve;

// The function of a drawn curve as Braille reads it (braille/brailleline.h):
// the formula markup of the numbers its description writes, exact where the
// description is exact: fractions as \frac, decimals as typed ("$y=-\frac{1}{6}x^2+0.5$").
// A number the markup cannot write, the exponent form of a long number, is
// written in words. Both are "" for a curve too large to draw, which has no
// formula.
struct FormulaReadings {
    std::string general;  // y = ax² + bx + c, zero terms left out: "$y=x^2-6x+7$", "$y=2x+1$"
    // y = a(x - p)² + q: "$y=(x-3)^2-2$"; for a = 0, which has no vertex,
    // the constant c, as the print writes it.
    std::string vertex;
    bool generalIsSource = false;
    bool hasVertex = false;  // a != 0
    // The form of the curve's source row, as the description writes it.
    std::string source() const { return generalIsSource ? general : vertex; }
    // The other form, which the description writes after it; "" for a line
    // or a constant (a = 0), which has one form only.
    std::string other() const
    {
        if (!hasVertex)
            return {};
        return generalIsSource ? vertex : general;
    }
};

FormulaReadings formulaReadings(const DrawnCurve& curve);

// The function y = ax² + bx + c of the numbers, appended to a reading.
void appendGeneralForm(Reading& reading, const CurveNumbers& numbers);
// The function y = a(x - p)² + q, or y = c for a = 0, appended to a reading.
void appendVertexForm(Reading& reading, const CurveNumbers& numbers);
