// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/exactcoefficients.h"

#include "model/exactnumber.h"
#include "model/numbertext.h"
#include "model/windowstate.h"

#include <array>

namespace {

// The exact value of a source box: its text where that is what is in
// force, else the decimal the boxes write for the value in force.
std::optional<mpq_class> exactInForce(const TextBox& box, double inForce)
{
    const std::string text = box.text();
    const ExactNumber read = readNumber(text) == inForce ? readExactNumber(text)
                                                         : readExactNumber(formatNumber(inForce));
    switch (read.reading) {
    case NumberReading::Number:
    case NumberReading::NoNumber:
        return read.value;
    case NumberReading::Infinite:
    case NumberReading::Unreachable:
        break;
    }
    return std::nullopt;
}

// The three source values, in the source row's order.
std::optional<std::array<mpq_class, 3>> exactSourceRow(const WindowState& state)
{
    const bool general = state.generalRowIsSource;
    const std::array<double, 3> inForce =
        general ? std::array{state.coefficients.a, state.coefficients.b, state.coefficients.c}
                : std::array{state.coefficients.a, state.coefficients.p, state.coefficients.q};
    const int first = general ? 0 : 3;
    std::array<mpq_class, 3> values;
    for (int i = 0; i < 3; ++i) {
        const std::optional<mpq_class> value = exactInForce(
            *state.controls.coefficientBoxes[first + i], inForce[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return values;
}

}  // namespace

std::optional<ExactCoefficients> exactCoefficients(const WindowState& state)
{
    const std::optional<std::array<mpq_class, 3>> row = exactSourceRow(state);
    if (!row)
        return std::nullopt;
    ExactCoefficients f;
    f.a = (*row)[0];
    if (state.generalRowIsSource) {
        f.b = (*row)[1];
        f.c = (*row)[2];
        f.hasVertex = f.a != 0;
        if (f.hasVertex) {
            f.p = -f.b / (2 * f.a);
            f.q = f.c - f.b * f.b / (4 * f.a);
        }
    } else {
        f.p = (*row)[1];
        f.q = (*row)[2];
        f.b = -2 * f.a * f.p;
        f.c = f.a * f.p * f.p + f.q;
        f.hasVertex = f.a != 0;
        if (!f.hasVertex)
            f.p = f.q = 0;  // y = q is a line, as from the general row
    }
    return f;
}

mpq_class valueAt(const ExactCoefficients& f, const mpq_class& x)
{
    return mpq_class((f.a * x + f.b) * x + f.c);
}

mpq_class discriminant(const ExactCoefficients& f) { return mpq_class(f.b * f.b - 4 * f.a * f.c); }
