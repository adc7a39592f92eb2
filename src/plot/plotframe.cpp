// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/plotframe.h"

#include "surface/surface.h"

#include <cmath>

float plotframe::markerRadius(int gridUnit)
{
    return std::fabs(static_cast<float>(gridUnit) / MarkerRadiusDivisor);
}

void PlotFrame::drawLine(GraphPoint from, GraphPoint to) const
{
    surface_.drawLine(surfaceX(from.x), surfaceY(from.y), surfaceX(to.x), surfaceY(to.y));
}

void PlotFrame::drawBox(GraphPoint corner, GraphPoint opposite) const
{
    surface_.drawBox(surfaceX(corner.x), surfaceY(corner.y), surfaceX(opposite.x),
                     surfaceY(opposite.y));
}

void PlotFrame::drawMarker(GraphPoint centre) const
{
    surface_.drawCircle(surfaceX(centre.x), surfaceY(centre.y), plotframe::markerRadius(gridUnit_));
}
