// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handlers.h"

#include "model/coefficients.h"
#include "model/domain.h"
#include "model/form1.h"
#include "model/numbertext.h"
#include "plot/background.h"
#include "plot/curve.h"

#include <array>

namespace handlers {

namespace {

constexpr int FirstVertexIndex = 3;  // Value(0..2) is the general row, 3..5 the vertex row
constexpr std::array<const char*, 6> InitialValueTexts{"1", "0", "0", "1", "0", "0"};

void updateAndPlot(Form1& form)
{
    updateCoefficients(form);
    plotCurve(form);
}

void plotIfDomainInForce(Form1& form)
{
    if (readDomain(form.controls).inForce)
        plotCurve(form);
}

void resetTrails(Form1& form)
{
    form.maxMarkCount = 0;
    form.minMarkCount = 0;
}

Flag16 rowIsGeneral(int index) { return index < FirstVertexIndex ? True16 : False16; }

// Writes the box's number moved up or down by step. Decimal steps that
// return to a value already written show that value, not the residue of
// the double sum ("2.3" less 1.1 twice shows " 0.1").
void moveBy(TextBox& box, double step, Press press)
{
    const double value = readNumber(box.Text());
    const double moved = press == Press::Up ? value + step : value - step;
    box.setText(formatSum(moved, value, step));
}

double stepOf(const TextBox* stepBox) { return readNumber(stepBox->Text()); }

void refreshRangeTexts(Form1& form)
{
    form.controls.rangeText[0]->Refresh();
    form.controls.rangeText[1]->Refresh();
}

}  // namespace

void formLoad(Form1& form)
{
    form.coefA = 1;
    form.coefB = 0;
    form.coefC = 0;
    drawBackground(form);
    plotCurve(form);
}

void valueKeyDown(Form1& form, int index, std::int16_t keyCode)
{
    if (keyCode != EnterKey)
        return;
    form.generalMode = rowIsGeneral(index);
    updateAndPlot(form);
}

void spin1Press(Form1& form, int index, Press press)
{
    moveBy(*form.controls.Value[index], stepOf(form.controls.intervalText), press);
    form.generalMode = rowIsGeneral(index);
    updateAndPlot(form);
}

void rangeTextKeyDown(Form1& form, int /*index*/, std::int16_t keyCode)
{
    if (keyCode != EnterKey)
        return;
    plotIfDomainInForce(form);
}

void spin2Press(Form1& form, int index, Press press)
{
    moveBy(*form.controls.rangeText[index], stepOf(form.controls.intervalText2), press);
    plotIfDomainInForce(form);
    refreshRangeTexts(form);
}

void rangeMoveSpinPress(Form1& form, Press press)
{
    const double step = stepOf(form.controls.intervalText2);  // read once for both ends
    for (TextBox* box : form.controls.rangeText)
        moveBy(*box, step, press);
    plotIfDomainInForce(form);
    refreshRangeTexts(form);
}

void valueInitButtonClick(Form1& form)
{
    form.coefA = 1;
    form.coefB = 0;
    form.coefC = 0;
    form.coefP = 0;
    form.coefQ = 0;
    for (int i = 0; i < 6; ++i)
        form.controls.Value[i]->setText(InitialValueTexts[i]);
    form.generalMode = True16;
    updateAndPlot(form);
}

void clearButtonClick(Form1& form)
{
    resetTrails(form);
    drawBackground(form);
}

void exitButtonClick(Form1& form) { form.controls.program->endProgram(); }

void maxMinCheckClick(Form1& form, int index)
{
    const bool shown = form.controls.maxMinCheck[index]->Value() != 0;
    form.controls.remainMaxMinCheck[index]->setValue(shown ? CheckBox::Unchecked
                                                           : CheckBox::Grayed);
    resetTrails(form);
    updateAndPlot(form);
}

void remainMaxMinCheckClick(Form1& form, int /*index*/)
{
    resetTrails(form);
    updateAndPlot(form);
}

void remainOldCheckClick(Form1& form) { updateAndPlot(form); }

void rangeEnableCheckClick(Form1& form) { updateAndPlot(form); }

}  // namespace handlers
