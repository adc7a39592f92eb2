// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/graphmapping.h"

#include "surface/surface.h"

#include <algorithm>
#include <cmath>

GraphMapping GraphMapping::forFrame(const SurfaceFrame& frame)
{
    const double u = std::nearbyint(static_cast<double>(frame.left) / HalfWidthUnits);
    if (!(u >= SmallestGridUnit))  // also catches NaN
        return {SmallestGridUnit};
    return {static_cast<int>(std::min(u, 0.0))};
}

float GraphMapping::markerRadius() const
{
    return std::fabs(static_cast<float>(gridUnit) / MarkerRadiusDivisor);
}
