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
#include <string>

namespace handlers {

namespace {

constexpr int FirstVertexIndex = 3;  // boxes 0..2 are the general row, 3..5 the vertex row

PlotChange updateAndPlot(WindowState& state, PlotState& plot)
{
    updateCoefficients(state);
    plotCurve(state, plot);
    return PlotChange::NewCurve;
}

PlotChange plotIfDomainInForce(const WindowState& state, PlotState& plot)
{
    if (!readDomain(state.controls).inForce)
        return PlotChange::Unchanged;
    plotCurve(state, plot);
    return PlotChange::NewCurve;
}

// The reset's text for a start value: the number alone, without the blank
// that formatNumber puts before a value that is not negative ("1", "0").
std::string resetText(double value)
{
    const std::string text = formatNumber(value);
    return text.front() == ' ' ? text.substr(1) : text;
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

}  // namespace

PlotChange onStart(WindowState& state, PlotState& plot)
{
    state.coefficients.a = StartCoefficients.a;
    state.coefficients.b = StartCoefficients.b;
    state.coefficients.c = StartCoefficients.c;
    drawBackground(state, plot);
    plotCurve(state, plot);
    return PlotChange::NewCurve;
}

PlotChange onCoefficientEntered(WindowState& state, PlotState& plot, int index)
{
    state.generalRowIsSource = rowIsGeneral(index);
    return updateAndPlot(state, plot);
}

PlotChange onCoefficientStep(WindowState& state, PlotState& plot, int index, Direction direction)
{
    moveBy(*state.controls.coefficientBoxes[index], stepOf(state.controls.coefficientStepBox),
           direction);
    state.generalRowIsSource = rowIsGeneral(index);
    return updateAndPlot(state, plot);
}

PlotChange onDomainEndEntered(WindowState& state, PlotState& plot)
{
    return plotIfDomainInForce(state, plot);
}

PlotChange onDomainEndStep(WindowState& state, PlotState& plot, int index, Direction direction)
{
    moveBy(*state.controls.domainEndBoxes[index], stepOf(state.controls.domainStepBox), direction);
    return plotIfDomainInForce(state, plot);
}

PlotChange onDomainShift(WindowState& state, PlotState& plot, Direction direction)
{
    const double step = stepOf(state.controls.domainStepBox);  // read once for both ends
    for (TextBox* box : state.controls.domainEndBoxes)
        moveBy(*box, step, direction);
    return plotIfDomainInForce(state, plot);
}

PlotChange onResetCoefficients(WindowState& state, PlotState& plot)
{
    state.coefficients = StartCoefficients;
    const Coefficients& start = StartCoefficients;
    const std::array<double, 6> values{start.a, start.b, start.c, start.a, start.p, start.q};
    for (int i = 0; i < 6; ++i)
        state.controls.coefficientBoxes[i]->setText(resetText(values[i]));
    state.generalRowIsSource = true;
    return updateAndPlot(state, plot);
}

PlotChange onClear(WindowState& state, PlotState& plot)
{
    plot.trails.clear();
    drawBackground(state, plot);
    return PlotChange::Cleared;
}

void onExit(WindowState& state) { state.controls.programEnd->endProgram(); }

PlotChange onShowExtremeToggled(WindowState& state, PlotState& plot, int index)
{
    const bool shown = state.controls.showExtremeChecks[index]->isChecked();
    state.controls.keepTrailChecks[index]->setCheckState(shown ? CheckState::Unchecked
                                                               : CheckState::PartiallyChecked);
    plot.trails.clear();
    return updateAndPlot(state, plot);
}

PlotChange onKeepTrailToggled(WindowState& state, PlotState& plot)
{
    plot.trails.clear();
    return updateAndPlot(state, plot);
}

PlotChange onKeepCurvesToggled(WindowState& state, PlotState& plot)
{
    return updateAndPlot(state, plot);
}

PlotChange onDomainInForceToggled(WindowState& state, PlotState& plot)
{
    return updateAndPlot(state, plot);
}

}  // namespace handlers
