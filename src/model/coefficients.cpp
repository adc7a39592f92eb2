// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coefficients.h"

#include "model/numbertext.h"
#include "model/quadratic.h"
#include "model/windowstate.h"

namespace {

// What the vertex boxes show for a straight line, which has no vertex.
constexpr const char* NoVertexA = " 0";
constexpr const char* NoVertex = "\u00D7";

double readBox(const WindowState& state, int index)
{
    return readNumber(state.controls.coefficientBoxes[index]->text());
}

void writeBox(WindowState& state, int index, double value)
{
    state.controls.coefficientBoxes[index]->setText(formatNumber(value));
}

// Writes a value computed from two terms that can cancel without the
// residue the double arithmetic leaves of them.
void writeSum(WindowState& state, int index, double sum, double term1, double term2)
{
    state.controls.coefficientBoxes[index]->setText(formatSum(sum, term1, term2));
}

void generalToVertex(WindowState& state)
{
    state.coefficients.a = readBox(state, 0);
    state.coefficients.b = readBox(state, 1);
    state.coefficients.c = readBox(state, 2);
    if (state.coefficients.a != 0) {
        const Discriminant d = discriminant(state.coefficients.a, state.coefficients.b,
                                            state.coefficients.c);
        state.coefficients.p = vertexX(state.coefficients.a, state.coefficients.b);
        state.coefficients.q = -d.value() / (4 * state.coefficients.a);
        writeBox(state, 3, state.coefficients.a);
        writeBox(state, 4, state.coefficients.p);
        // q = c - b²/(4a): (x + 0.1)², typed as 1, 0.2, 0.01, has q = 0.
        writeSum(state, 5, state.coefficients.q, state.coefficients.c,
                 d.square / (4 * state.coefficients.a));
    } else {
        state.controls.coefficientBoxes[3]->setText(NoVertexA);
        state.controls.coefficientBoxes[4]->setText(NoVertex);
        state.controls.coefficientBoxes[5]->setText(NoVertex);
    }
}

void vertexToGeneral(WindowState& state)
{
    state.coefficients.a = readBox(state, 3);
    state.coefficients.p = readBox(state, 4);
    state.coefficients.q = readBox(state, 5);
    state.coefficients.b = ((-state.coefficients.p) * 2) * state.coefficients.a;
    state.coefficients.c = ((state.coefficients.a * state.coefficients.p) * state.coefficients.p)
                           + state.coefficients.q;
    writeBox(state, 0, state.coefficients.a);
    writeBox(state, 1, state.coefficients.b);
    // c = a·p·p + q: 0.1(x - 3)² - 0.9 has c = 0.
    writeSum(state, 2, state.coefficients.c,
             (state.coefficients.a * state.coefficients.p) * state.coefficients.p,
             state.coefficients.q);
}

}  // namespace

void updateCoefficients(WindowState& state)
{
    if (state.generalRowIsSource)
        generalToVertex(state);
    else
        vertexToGeneral(state);
}
