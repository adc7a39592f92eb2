// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <cstdint>

// The fixed frame the curve and the markers are drawn in: graph x and y run
// from -10 to 10, and the surface's half-width holds 11 graph units. The
// graph point (x, y) is the surface point (-x*u, y*u), u = gridUnit.
namespace frame {

constexpr int HalfWidthUnits = 11;  // divisor of the left edge for gridUnit
constexpr int GridExtent = 10;      // axes, grid, band and curve window reach +-10 units
constexpr int GridLineLast = 9;     // grid lines at -9..9 in both directions

// gridUnit must keep the 16-bit products +-10*u within 16 bits.
constexpr int SmallestGridUnit = -3276;

// Markers and kept points are circles of a tenth of a grid unit.
constexpr float MarkerRadiusDivisor = 10.0f;

// The radius of a marker for the grid unit u: |u / 10| in single precision.
inline float markerRadius(std::int16_t gridUnit)
{
    return std::fabs(static_cast<float>(gridUnit) / MarkerRadiusDivisor);
}

}  // namespace frame
