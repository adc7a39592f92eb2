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
    state.coefA = readBox(state, 0);
    state.coefB = readBox(state, 1);
    state.coefC = readBox(state, 2);
    if (state.coefA != 0) {
        const Discriminant d = discriminant(state.coefA, state.coefB, state.coefC);
        state.coefP = vertexX(state.coefA, state.coefB);
        state.coefQ = -d.value() / (4 * state.coefA);
        writeBox(state, 3, state.coefA);
        writeBox(state, 4, state.coefP);
        // q = c - b²/(4a): (x + 0.1)², typed as 1, 0.2, 0.01, has q = 0.
        writeSum(state, 5, state.coefQ, state.coefC, d.square / (4 * state.coefA));
    } else {
        state.controls.coefficientBoxes[3]->setText(NoVertexA);
        state.controls.coefficientBoxes[4]->setText(NoVertex);
        state.controls.coefficientBoxes[5]->setText(NoVertex);
    }
}

void vertexToGeneral(WindowState& state)
{
    state.coefA = readBox(state, 3);
    state.coefP = readBox(state, 4);
    state.coefQ = readBox(state, 5);
    state.coefB = ((-state.coefP) * 2) * state.coefA;
    state.coefC = ((state.coefA * state.coefP) * state.coefP) + state.coefQ;
    writeBox(state, 0, state.coefA);
    writeBox(state, 1, state.coefB);
    // c = a·p·p + q: 0.1(x - 3)² - 0.9 has c = 0.
    writeSum(state, 2, state.coefC, (state.coefA * state.coefP) * state.coefP, state.coefQ);
}

}  // namespace

void updateCoefficients(WindowState& state)
{
    if (state.generalRowIsSource)
        generalToVertex(state);
    else
        vertexToGeneral(state);
    for (TextBox* box : state.controls.coefficientBoxes)
        box->repaint();
}
