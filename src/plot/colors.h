// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/rgb.h"

// Every color the plot is drawn in, over the surface's white.
namespace colors {

constexpr Rgb Axis{100, 100, 100};  // axes and grid
constexpr Rgb Band{235, 235, 255};  // the domain band, outline and fill

constexpr Rgb CurvePlain{0, 0, 200};        // the curve while no domain is in force
constexpr Rgb CurveInside{0, 0, 255};       // inside the domain
constexpr Rgb CurveOutside{180, 180, 200};  // outside the domain

constexpr Rgb Maximum{230, 0, 0};  // the maximum's marker, outline and fill
constexpr Rgb Minimum{0, 180, 0};  // the minimum's marker, outline and fill

}  // namespace colors
