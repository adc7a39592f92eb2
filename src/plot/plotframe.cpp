// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotframe.h"

#include "surface/surface.h"

void PlotFrame::drawLine(GraphPoint from, GraphPoint to) const
{
    const SurfacePoint a = mapping_.toSurface(from);
    const SurfacePoint b = mapping_.toSurface(to);
    surface_.drawLine(a.x, a.y, b.x, b.y);
}

void PlotFrame::drawBox(GraphPoint corner, GraphPoint opposite) const
{
    const SurfacePoint a = mapping_.toSurface(corner);
    const SurfacePoint b = mapping_.toSurface(opposite);
    surface_.drawBox(a.x, a.y, b.x, b.y);
}

void PlotFrame::drawMarker(GraphPoint center) const
{
    const SurfacePoint at = mapping_.toSurface(center);
    surface_.drawCircle(at.x, at.y, mapping_.markerRadius());
}
