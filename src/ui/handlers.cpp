// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/handlers.h"

#include "model/coefficients.h"
#include "model/domain.h"
#include "model/numbertext.h"
#include "model/windowstate.h"
#include "plot/background.h"
#include "plot/curve.h"
#include "plot/plotstate.h"

#include <array>

namespace handlers {

namespace {

constexpr int FirstVertexIndex = 3;  // boxes 0..2 are the general row, 3..5 the vertex row
constexpr std::array<const char*, 6> InitialCoefficientTexts{"1", "0", "0", "1", "0", "0"};

void updateAndPlot(WindowState& state, PlotState& plot)
{
    updateCoefficients(state);
    plotCurve(state, plot);
}

void plotIfDomainInForce(const WindowState& state, PlotState& plot)
{
    if (readDomain(state.controls).inForce)
        plotCurve(state, plot);
}

bool rowIsGeneral(int index) { return index < FirstVertexIndex; }

// Writes the box's number moved up or down by step. Decimal steps that
// return to a value already written show that value, not the residue of
// the double sum ("2.3" less 1.1 twice shows " 0.1").
void moveBy(TextBox& box, double step, Direction direction)
{
    const double value = readNumber(box.text());
    const double moved = direction == Direction::Up ? value + step : value - step;
    box.setText(formatSum(moved, value, step));
}

double stepOf(const TextBox* stepBox) { return readNumber(stepBox->text()); }

void repaintDomainEnds(const WindowState& state)
{
    state.controls.domainEndBoxes[0]->repaint();
    state.controls.domainEndBoxes[1]->repaint();
}

}  // namespace

void onStart(WindowState& state, PlotState& plot)
{
    state.coefficients.a = 1;
    state.coefficients.b = 0;
    state.coefficients.c = 0;
    drawBackground(state, plot);
    plotCurve(state, plot);
}

void onCoefficientEntered(WindowState& state, PlotState& plot, int index)
{
    state.generalRowIsSource = rowIsGeneral(index);
    updateAndPlot(state, plot);
}

void onCoefficientStep(WindowState& state, PlotState& plot, int index, Direction direction)
{
    moveBy(*state.controls.coefficientBoxes[index], stepOf(state.controls.coefficientStepBox),
           direction);
    state.generalRowIsSource = rowIsGeneral(index);
    updateAndPlot(state, plot);
}

void onDomainEndEntered(WindowState& state, PlotState& plot) { plotIfDomainInForce(state, plot); }

void onDomainEndStep(WindowState& state, PlotState& plot, int index, Direction direction)
{
    moveBy(*state.controls.domainEndBoxes[index], stepOf(state.controls.domainStepBox), direction);
    plotIfDomainInForce(state, plot);
    repaintDomainEnds(state);
}

void onDomainShift(WindowState& state, PlotState& plot, Direction direction)
{
    const double step = stepOf(state.controls.domainStepBox);  // read once for both ends
    for (TextBox* box : state.controls.domainEndBoxes)
        moveBy(*box, step, direction);
    plotIfDomainInForce(state, plot);
    repaintDomainEnds(state);
}

void onResetCoefficients(WindowState& state, PlotState& plot)
{
    state.coefficients.a = 1;
    state.coefficients.b = 0;
    state.coefficients.c = 0;
    state.coefficients.p = 0;
    state.coefficients.q = 0;
    for (int i = 0; i < 6; ++i)
        state.controls.coefficientBoxes[i]->setText(InitialCoefficientTexts[i]);
    state.generalRowIsSource = true;
    updateAndPlot(state, plot);
}

void onClear(WindowState& state, PlotState& plot)
{
    plot.trails.clear();
    drawBackground(state, plot);
}

void onExit(WindowState& state) { state.controls.programEnd->endProgram(); }

void onShowExtremeToggled(WindowState& state, PlotState& plot, int index)
{
    const bool shown = state.controls.showExtremeChecks[index]->isChecked();
    state.controls.keepTrailChecks[index]->setCheckState(shown ? CheckState::Unchecked
                                                               : CheckState::PartiallyChecked);
    plot.trails.clear();
    updateAndPlot(state, plot);
}

void onKeepTrailToggled(WindowState& state, PlotState& plot)
{
    plot.trails.clear();
    updateAndPlot(state, plot);
}

void onKeepCurvesToggled(WindowState& state, PlotState& plot) { updateAndPlot(state, plot); }

void onDomainInForceToggled(WindowState& state, PlotState& plot) { updateAndPlot(state, plot); }

}  // namespace handlers
