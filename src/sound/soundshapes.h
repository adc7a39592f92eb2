// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The two shapes every sound of the trace is made with.

// 0 at share 0, 1 at share 1 and beyond, along a cosine: a ramp whose ends
// are flat, so that a sound starting or stopping along it does not click.
inline double raisedCosine(double share)
{
    return (1 - std::cos(std::numbers::pi * std::clamp(share, 0.0, 1.0))) / 2;
}

struct ChannelGains {
    double left = 0;
    double right = 0;
};

// The gains of the left and right channels for a pan from -1 (left) to 1
// (right), at equal power, so that a sound moving across keeps its
// loudness; a pan that is no number is the middle.
inline ChannelGains equalPowerGains(double pan)
{
    const double within = std::isnan(pan) ? 0 : std::clamp(pan, -1.0, 1.0);
    const double angle = (within + 1) * std::numbers::pi / 4;
    return {std::cos(angle), std::sin(angle)};
}
