#pragma once

#include "plot/rgb.h"

// The fixed frame the curve and the markers are drawn in: graph x and y run
// from -10 to 10, and the surface's half-width holds 11 graph units.
namespace frame {

constexpr int HalfWidthUnits = 11;  // divisor of the left edge for gridUnit
constexpr int GridExtent = 10;      // axes, grid and band reach +-10 units
constexpr int GridLineLast = 9;     // grid lines at -9..9 in both directions

// gridUnit must keep the 16-bit products +-10*u within 16 bits.
constexpr int SmallestGridUnit = -3276;

constexpr Rgb AxisColor{100, 100, 100};
constexpr Rgb BandColor{235, 235, 255};

// Positions of the density slider.
constexpr int DensityMin = 1;
constexpr int DensityMax = 10;
constexpr int DensityStart = 5;

// Markers and kept points are circles of a tenth of a grid unit.
constexpr float MarkerRadiusDivisor = 10.0f;

}  // namespace frame
