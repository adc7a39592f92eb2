// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotrecord.h"

#include "model/numberscan.h"
#include "model/numbertext.h"
#include "model/windowstate.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int FirstVertexIndex = 3;  // boxes 0..2 are the general row, 3..5 the vertex row

void read(ReadText& kept, const TextBox& box)
{
    const std::string text = box.text();
    kept.text.assign(text);
    kept.value = readNumber(text);
    kept.holdsNumber = scanNumber(text).kind != ScannedNumber::Kind::NoNumber;
}

void readDomainEnds(std::array<ReadText, 2>& ends, const Controls& controls)
{
    for (int i = 0; i < 2; ++i)
        read(ends[i], *controls.domainEndBoxes[i]);
}

// The same number, NaN included: a function drawn again draws the same
// pixels.
bool same(double x, double y) { return x == y || (x != x && y != y); }

}  // namespace

bool DrawnCurve::marked(ExtremeBox box) const
{
    const Extreme& extreme = box == ExtremeBox::Maximum ? extremes.maximum : extremes.minimum;
    const bool drawn = std::any_of(extreme.x.begin(), extreme.x.begin() + extreme.count,
                                   [](double x) { return std::isfinite(x); });
    return extremeShown[index(box)] && extreme.sought && drawn;
}

void PlotRecord::startBackground(const WindowState& state, std::size_t keptMaximum,
                                 std::size_t keptMinimum)
{
    const Controls& controls = state.controls;
    background_ = {};
    background_.drawn = true;
    background_.band = controls.domainInForceCheck->isChecked()
                       && controls.showDomainCheck->isChecked();
    if (background_.band)
        readDomainEnds(background_.bandEnds, controls);
    if (controls.keepTrailChecks[index(ExtremeBox::Maximum)]->isChecked())
        background_.keptPoints[index(ExtremeBox::Maximum)] = keptMaximum;
    if (controls.keepTrailChecks[index(ExtremeBox::Minimum)]->isChecked())
        background_.keptPoints[index(ExtremeBox::Minimum)] = keptMinimum;
    kept_ = 0;
    functions_ = 0;
    overflowed_ = false;
    marked_ = {};
}

void PlotRecord::addCurve(const WindowState& state, const Extremes& extremes, bool drawnOnGrid)
{
    const Controls& controls = state.controls;
    forgetKept(state.coefficients.a, state.coefficients.b, state.coefficients.c);
    if (drawnOnGrid
        && !knownFunction(state.coefficients.a, state.coefficients.b, state.coefficients.c)) {
        if (functions_ < FunctionCapacity)
            seen_[functions_++] = {state.coefficients.a, state.coefficients.b,
                                   state.coefficients.c};
        else
            overflowed_ = true;
    }
    std::move_backward(curves_.begin(), curves_.begin() + std::min(kept_, Told - 1),
                       curves_.begin() + std::min(kept_ + 1, Told));
    kept_ = std::min(kept_ + 1, Told);

    DrawnCurve& curve = curves_[0];
    curve.generalRowIsSource = state.generalRowIsSource;
    curve.a = state.coefficients.a;
    curve.b = state.coefficients.b;
    curve.c = state.coefficients.c;
    curve.p = state.coefficients.p;
    curve.q = state.coefficients.q;
    const int first = state.generalRowIsSource ? 0 : FirstVertexIndex;
    for (int i = 0; i < 3; ++i)
        read(curve.source[i], *controls.coefficientBoxes[first + i]);
    readDomainEnds(curve.domainEnds, controls);
    curve.domainInForce = controls.domainInForceCheck->isChecked();
    for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum})
        curve.extremeShown[index(box)] = controls.showExtremeChecks[index(box)]->isChecked();
    curve.extremes = extremes;
    curve.drawnOnGrid = drawnOnGrid;
    for (ExtremeBox box : {ExtremeBox::Maximum, ExtremeBox::Minimum})
        marked_[index(box)] = marked_[index(box)] || curve.marked(box);
}

const DrawnCurve& PlotRecord::curve(int newestFirst) const { return curves_[newestFirst]; }

bool PlotRecord::knownFunction(double a, double b, double c) const
{
    return std::any_of(seen_.begin(), seen_.begin() + functions_, [&](const Function& f) {
        return same(f.a, a) && same(f.b, b) && same(f.c, c);
    });
}

// A function drawn again lies over its earlier self: the earlier curve is
// no longer told apart.
void PlotRecord::forgetKept(double a, double b, double c)
{
    for (int i = 0; i < kept_; ++i) {
        const DrawnCurve& curve = curves_[i];
        if (same(curve.a, a) && same(curve.b, b) && same(curve.c, c)) {
            std::move(curves_.begin() + i + 1, curves_.begin() + kept_, curves_.begin() + i);
            --kept_;
            return;
        }
    }
}
