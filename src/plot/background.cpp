// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/background.h"

#include "model/domain.h"
#include "model/windowstate.h"
#include "plot/colors.h"
#include "plot/plotframe.h"
#include "plot/plotstate.h"
#include "surface/surface.h"

namespace {

using plotframe::GridExtent;

void centerOrigin(Surface& surface)
{
    surface.moveFrameTo(-surface.frame().width / 2, -surface.frame().height / 2);
}

void drawBand(const Domain& domain, const PlotFrame& frame)
{
    Surface& surface = frame.surface();
    surface.setPenStyle(PenStyle::Solid);
    surface.setPenColor(colors::Band);
    surface.setFillColor(colors::Band);
    surface.setFilled(true);
    frame.drawBox({domain.x0, GridExtent}, {domain.x1, -GridExtent});
}

void drawAxes(const PlotFrame& frame)
{
    frame.surface().setPenStyle(PenStyle::Solid);
    frame.surface().setPenColor(colors::Axis);
    frame.drawLine({0, GridExtent}, {0, -GridExtent});
    frame.drawLine({-GridExtent, 0}, {GridExtent, 0});
}

// The vertical lines from right to left, each followed by a horizontal one
// from the bottom up.
void drawGrid(const PlotFrame& frame)
{
    frame.surface().setPenStyle(PenStyle::Dotted);
    for (int i = -plotframe::GridLineLast; i <= plotframe::GridLineLast; ++i) {
        const double at = i;
        frame.drawLine({-at, GridExtent}, {-at, -GridExtent});
        frame.drawLine({-GridExtent, at}, {GridExtent, at});
    }
}

}  // namespace

void drawBackground(const WindowState& state, PlotState& plot)
{
    const Controls& controls = state.controls;
    Surface& surface = *plot.surface;
    surface.clear();
    centerOrigin(surface);
    surface.setPenColor(colors::Axis);
    plot.mapping = GraphMapping::forFrame(surface.frame());
    const PlotFrame frame = plot.frame();

    if (controls.domainInForceCheck->isChecked() && controls.showDomainCheck->isChecked())
        drawBand(readDomain(controls), frame);
    drawAxes(frame);
    drawGrid(frame);
    if (controls.keepTrailChecks[index(ExtremeBox::Maximum)]->isChecked())
        plot.trails.maximum.draw(frame);
    if (controls.keepTrailChecks[index(ExtremeBox::Minimum)]->isChecked())
        plot.trails.minimum.draw(frame);
    plot.record.startBackground(state, plot.trails.maximum.points().size(),
                                plot.trails.minimum.points().size());
}
