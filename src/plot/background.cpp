// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/background.h"

#include "model/domain.h"
#include "model/form1.h"
#include "surface/colours.h"
#include "surface/frame.h"
#include "surface/surface.h"

#include <algorithm>
#include <cmath>

namespace {

std::int16_t times(int factor, std::int16_t u) { return static_cast<std::int16_t>(factor * u); }

// u = ScaleLeft / 11, rounded to the nearest integer with ties to even, kept
// within the range where the frame's 16-bit products cannot overflow.
std::int16_t gridUnitFor(float scaleLeft)
{
    const double u = std::nearbyint(static_cast<double>(scaleLeft) / frame::HalfWidthUnits);
    if (!(u >= frame::SmallestGridUnit))  // also catches NaN
        return frame::SmallestGridUnit;
    return static_cast<std::int16_t>(std::min(u, 0.0));
}

void centreOrigin(Surface& graph)
{
    graph.setScaleLeft(-graph.ScaleWidth() / 2);
    graph.setScaleTop(-graph.ScaleHeight() / 2);
}

// The two band boxes only ever hold 0 or 1; the test is their bitwise AND.
bool bandShown(const FormControls& controls)
{
    return (controls.rangeEnableCheck->Value() & controls.dispRangeCheck->Value()) != 0;
}

void drawBand(const Form1& form, Surface& graph)
{
    const Domain domain = readDomain(form.controls);
    const std::int16_t u = form.gridUnit;
    graph.setDrawStyle(SurfaceSettings::SolidStyle);
    graph.setForeColor(colours::Band);
    graph.setFillColor(colours::Band);
    graph.setFillStyle(SurfaceSettings::SolidStyle);
    graph.LineBox(-domain.x0 * u, times(frame::GridExtent, u), -domain.x1 * u,
                  times(-frame::GridExtent, u));
}

void drawAxes(Surface& graph, std::int16_t u)
{
    const std::int16_t edge = times(frame::GridExtent, u);
    graph.setDrawStyle(SurfaceSettings::SolidStyle);
    graph.setForeColor(colours::Axis);
    graph.Line(0, edge, 0, -edge);
    graph.Line(edge, 0, -edge, 0);
}

void drawGrid(Surface& graph, std::int16_t u)
{
    const std::int16_t edge = times(frame::GridExtent, u);
    graph.setDrawStyle(SurfaceSettings::DottedStyle);
    for (int i = -frame::GridLineLast; i <= frame::GridLineLast; ++i) {
        const std::int16_t t = times(i, u);
        graph.Line(t, edge, t, times(-frame::GridExtent, u));
        graph.Line(edge, t, times(-frame::GridExtent, u), t);
    }
}

void drawTrail(Surface& graph, const MarkTable& marks, std::int16_t count, std::int16_t u)
{
    const float radius = frame::markerRadius(u);
    for (int i = 1; i <= count; ++i)
        graph.Circle(-marks[i][1] * u, marks[i][2] * u, radius);
}

}  // namespace

void drawBackground(Form1& form)
{
    const FormControls& controls = form.controls;
    Surface& graph = *controls.Graph;
    graph.Cls();
    centreOrigin(graph);
    graph.setForeColor(colours::Axis);
    form.gridUnit = gridUnitFor(graph.ScaleLeft());
    const std::int16_t u = form.gridUnit;

    if (bandShown(controls))
        drawBand(form, graph);
    drawAxes(graph, u);
    drawGrid(graph, u);
    if (controls.remainMaxMinCheck[0]->Value() != 0)
        drawTrail(graph, form.maxMarks, form.maxMarkCount, u);
    if (controls.remainMaxMinCheck[1]->Value() != 0)
        drawTrail(graph, form.minMarks, form.minMarkCount, u);
}
