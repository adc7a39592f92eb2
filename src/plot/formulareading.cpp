// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/formulareading.h"

#include "plot/curvenumbers.h"
#include "plot/numberreading.h"
#include "plot/plotrecord.h"
#include "plot/reading.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr std::string_view FunctionStart = "y=";
constexpr std::string_view Square = "^2";

struct Term {
    const WrittenNumber* number;
    std::string_view power;  // "x^2", "x", or "" for the constant
};

void appendSign(Reading& reading, bool negative) { reading.formula(negative ? "-" : "+"); }

// A coefficient's magnitude, left out where it is 1 before a power of x.
void appendCoefficient(Reading& reading, const WrittenNumber& n, bool beforePower)
{
    if (n.one && beforePower)
        return;
    appendMagnitude(reading, n);
}

// The terms as a student writes them, as the print does: zero terms left
// out, "0" when nothing is left.
void appendPolynomial(Reading& reading, std::initializer_list<Term> terms)
{
    bool first = true;
    for (const Term& term : terms) {
        const WrittenNumber& n = *term.number;
        if (n.zero)
            continue;
        if (!first || n.negative)
            appendSign(reading, n.negative);
        appendCoefficient(reading, n, !term.power.empty());
        reading.formula(term.power);
        first = false;
    }
    if (first)
        reading.formula("0");
}

}  // namespace

void appendGeneralForm(Reading& reading, const CurveNumbers& n)
{
    reading.formula(FunctionStart);
    appendPolynomial(reading, {{&n.a, "x^2"}, {&n.b, "x"}, {&n.c, ""}});
}

void appendVertexForm(Reading& reading, const CurveNumbers& n)
{
    reading.formula(FunctionStart);
    if (n.a.zero) {
        appendPolynomial(reading, {{&n.c, ""}});
        return;
    }
    if (n.a.negative)
        reading.formula("-");
    appendCoefficient(reading, n.a, true);
    if (n.p.zero) {
        reading.formula("x").formula(Square);
    } else {
        reading.formula("(x");
        appendSign(reading, !n.p.negative);
        appendCoefficient(reading, n.p, false);
        reading.formula(")").formula(Square);
    }
    if (!n.q.zero) {
        appendSign(reading, n.q.negative);
        appendCoefficient(reading, n.q, false);
    }
}

FormulaReadings formulaReadings(const DrawnCurve& curve)
{
    const CurveNumbers n = numbersOf(curve);
    FormulaReadings readings;
    readings.generalIsSource = curve.generalRowIsSource;
    readings.hasVertex = !n.a.zero;
    if (!n.finite)
        return readings;
    Reading general;
    appendGeneralForm(general, n);
    readings.general = general.text();
    Reading vertex;
    appendVertexForm(vertex, n);
    readings.vertex = vertex.text();
    return readings;
}
