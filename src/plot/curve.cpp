// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/curve.h"

#include "markers/extremes.h"
#include "model/domain.h"
#include "model/form1.h"
#include "model/quadratic.h"
#include "plot/background.h"
#include "surface/colours.h"
#include "surface/frame.h"
#include "surface/surface.h"

#include <algorithm>

namespace {

constexpr double FirstSample = 10;
constexpr double LastSample = -10;
constexpr double HalfStep = 0.5;  // the step is -(0.5 / (v * 2)) for density v
constexpr std::int16_t CurveWidth = 2;
constexpr std::int16_t WidthAfterPlot = 1;
// Positions of the density slider.
constexpr int DensityMin = 1;
constexpr int DensityMax = 10;

bool inWindow(double x, double y)
{
    return -frame::GridExtent <= x && x <= frame::GridExtent && -frame::GridExtent <= y
           && y <= frame::GridExtent;
}

// The slider only stops at 1..10; the clamp keeps the step finite and
// negative whatever a slider reports, so the loop always ends.
double samplingStep(const Slider& densityBar)
{
    const int density = std::clamp(densityBar.Value(), DensityMin, DensityMax);
    const int doubled = density * 2;
    return -(HalfStep / static_cast<double>(doubled));
}

// The sampling loop: a running sum from 10 while x >= -10, each visible
// sample joined to the previous one when that one was visible too.
void drawSamples(const Form1& form, Surface& graph, const Domain& domain)
{
    const double u = form.gridUnit;
    const double step = samplingStep(*form.controls.densityBar);
    bool inside = false;
    bool prevInside = false;
    bool visible = false;
    double px = 0;
    double py = 0;
    for (double x = FirstSample; x >= LastSample; x += step) {
        if (domain.inForce) {
            inside = domain.contains(x);
            if (inside != prevInside || x == FirstSample) {
                prevInside = inside;
                graph.setForeColor(inside ? colours::CurveInside : colours::CurveOutside);
            }
        }
        const double y = quadraticAt(form, x);
        if (inWindow(x, y)) {
            if (visible)
                graph.Line(-px * u, py * u, -x * u, y * u);
            visible = true;
            px = x;
            py = y;
        } else {
            visible = false;
        }
    }
}

}  // namespace

void plotCurve(Form1& form)
{
    const FormControls& controls = form.controls;
    Surface& graph = *controls.Graph;
    const Domain domain = readDomain(controls);
    if (controls.remainOldCheck->Value() != CheckBox::Checked)
        drawBackground(form);

    graph.setDrawStyle(SurfaceSettings::SolidStyle);
    graph.setForeColor(colours::CurvePlain);
    graph.setDrawWidth(CurveWidth);
    drawSamples(form, graph, domain);

    if ((controls.maxMinCheck[0]->Value() | controls.maxMinCheck[1]->Value()) != 0)
        markExtremes(form);
    graph.Refresh();
    graph.setDrawWidth(WidthAfterPlot);
}
