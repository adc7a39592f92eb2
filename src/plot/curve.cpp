// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include "model/domain.h"
#include "model/extremes.h"
#include "model/quadratic.h"
#include "model/windowstate.h"
#include "plot/background.h"
#include "plot/colors.h"
#include "plot/markers.h"
#include "plot/plotframe.h"
#include "plot/plotstate.h"
#include "surface/surface.h"

#include <algorithm>

namespace {

// The samples run from the grid's right edge down to its left edge.
constexpr double FirstSample = plotframe::GridExtent;
constexpr double LastSample = -plotframe::GridExtent;
constexpr double HalfStep = 0.5;  // the step is -(0.5 / (v * 2)) for density v
constexpr int LeastDensity = 1;   // the step's formula needs v >= 1
constexpr int CurveWidth = 2;
constexpr int WidthAfterPlot = 1;

bool inWindow(double x, double y)
{
    return -plotframe::GridExtent <= x && x <= plotframe::GridExtent && -plotframe::GridExtent <= y
           && y <= plotframe::GridExtent;
}

// The slider's range, which the form sets, is the density's. A position
// below 1 counts as 1, so that the step is finite and negative and the loop
// ends whatever a slider reports; v * 2 is formed in double, which is the
// integer product wherever that fits in an int.
double samplingStep(const Slider& densitySlider)
{
    const int density = std::max(densitySlider.value(), LeastDensity);
    const double doubled = 2.0 * density;
    return -(HalfStep / doubled);
}

// The sampling loop: a running sum from 10 while x >= -10, each visible
// sample joined to the previous one when that one was visible too. Whether
// any segment was drawn.
bool drawSamples(const WindowState& state, const PlotFrame& frame, const Domain& domain)
{
    const double step = samplingStep(*state.controls.densitySlider);
    bool inside = false;
    bool prevInside = false;
    bool visible = false;
    double px = 0;
    double py = 0;
    bool drawn = false;
    for (double x = FirstSample; x >= LastSample; x += step) {
        if (domain.inForce) {
            inside = domain.contains(x);
            if (inside != prevInside || x == FirstSample) {
                prevInside = inside;
                frame.surface().setPenColor(inside ? colors::CurveInside : colors::CurveOutside);
            }
        }
        const double y = quadraticAt(state, x);
        if (inWindow(x, y)) {
            if (visible) {
                frame.drawLine({px, py}, {x, y});
                drawn = true;
            }
            visible = true;
            px = x;
            py = y;
        } else {
            visible = false;
        }
    }
    return drawn;
}

}  // namespace

void plotCurve(const WindowState& state, PlotState& plot)
{
    const Controls& controls = state.controls;
    Surface& surface = *plot.surface;
    const Domain domain = readDomain(controls);
    if (controls.keepCurvesCheck->checkState() != CheckState::Checked)
        drawBackground(state, plot);

    const PlotFrame frame = plot.frame();
    surface.setPenStyle(PenStyle::Solid);
    surface.setPenColor(colors::CurvePlain);
    surface.setPenWidth(CurveWidth);
    const bool drawnOnGrid = drawSamples(state, frame, domain);

    if (controls.showExtremeChecks[index(ExtremeBox::Maximum)]->isChecked()
        || controls.showExtremeChecks[index(ExtremeBox::Minimum)]->isChecked())
        markExtremes(state, frame, plot.trails);
    plot.record.addCurve(state, findExtremes(state), drawnOnGrid);
    surface.repaint();
    surface.setPenWidth(WidthAfterPlot);
}
