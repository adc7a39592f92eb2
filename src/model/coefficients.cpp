// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/coefficients.h"

#include "model/form1.h"
#include "model/numbertext.h"

namespace {

// What the vertex boxes show for a straight line, which has no vertex.
constexpr const char* NoVertexA = " 0";
constexpr const char* NoVertex = "\u00D7";

double readBox(const Form1& form, int index)
{
    return readNumber(form.controls.Value[index]->Text());
}

void writeBox(Form1& form, int index, double value)
{
    form.controls.Value[index]->setText(formatNumber(value));
}

// Writes a value computed from two terms that can cancel without the
// residue the double arithmetic leaves of them.
void writeSum(Form1& form, int index, double sum, double term1, double term2)
{
    form.controls.Value[index]->setText(formatSum(sum, term1, term2));
}

void generalToVertex(Form1& form)
{
    form.coefA = readBox(form, 0);
    form.coefB = readBox(form, 1);
    form.coefC = readBox(form, 2);
    if (form.coefA != 0) {
        form.coefP = (-form.coefB) / (2 * form.coefA);
        form.coefQ = -(form.coefB * form.coefB - (4 * form.coefA) * form.coefC) / (4 * form.coefA);
        writeBox(form, 3, form.coefA);
        writeBox(form, 4, form.coefP);
        // q = c - b²/(4a): (x + 0.1)², typed as 1, 0.2, 0.01, has q = 0.
        writeSum(form, 5, form.coefQ, form.coefC, (form.coefB * form.coefB) / (4 * form.coefA));
    } else {
        form.controls.Value[3]->setText(NoVertexA);
        form.controls.Value[4]->setText(NoVertex);
        form.controls.Value[5]->setText(NoVertex);
    }
}

void vertexToGeneral(Form1& form)
{
    form.coefA = readBox(form, 3);
    form.coefP = readBox(form, 4);
    form.coefQ = readBox(form, 5);
    form.coefB = ((-form.coefP) * 2) * form.coefA;
    form.coefC = ((form.coefA * form.coefP) * form.coefP) + form.coefQ;
    writeBox(form, 0, form.coefA);
    writeBox(form, 1, form.coefB);
    // c = a·p·p + q: 0.1(x - 3)² - 0.9 has c = 0.
    writeSum(form, 2, form.coefC, (form.coefA * form.coefP) * form.coefP, form.coefQ);
}

}  // namespace

void updateCoefficients(Form1& form)
{
    if (form.generalMode != 0)
        generalToVertex(form);
    else
        vertexToGeneral(form);
    for (TextBox* box : form.controls.Value)
        box->Refresh();
}
