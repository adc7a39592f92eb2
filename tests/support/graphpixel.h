// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/graphmapping.h"
#include "surface/qt/rastergeometry.h"
#include "surface/qt/rastersurface.h"

#include <QPoint>

#include <cmath>

// The device pixel of the raster surface's image that the surface point
// falls in, in the frame in force: in single precision, as the surface takes
// its coordinates, then through the surface's own mapping onto the image.
inline QPoint devicePixelAt(const RasterSurface& surface, SurfacePoint at)
{
    const raster::DeviceMapping device(surface.frame(), surface.image().devicePixelRatio());
    const raster::Point p = device.toDevice(Surface::toFloatSaturating(at.x),
                                            Surface::toFloatSaturating(at.y));
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

// The device pixel where the plot draws the graph point through the mapping.
inline QPoint devicePixelOf(const RasterSurface& surface, const GraphMapping& mapping,
                            GraphPoint point)
{
    return devicePixelAt(surface, mapping.toSurface(point));
}
