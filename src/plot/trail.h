// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/plotframe.h"

#include <array>
#include <cstddef>
#include <span>

// The points where a marker stood while a coefficient changed, in the order
// they were recorded. The points are stored in place, so recording never
// allocates; a full trail takes no more.
class Trail {
public:
    static constexpr int Capacity = 9999;

    // Adds the point while the trail holds fewer than Capacity points.
    void record(GraphPoint point);
    void clear() { size_ = 0; }

    std::span<const GraphPoint> points() const { return {points_.data(), size_}; }

    // A marker-sized circle at every point, in the pen and fill the surface
    // holds.
    void draw(const PlotFrame& frame) const;

private:
    std::array<GraphPoint, Capacity> points_{};
    std::size_t size_ = 0;
};

// The trails of the maximum and of the minimum.
struct Trails {
    Trail maximum;
    Trail minimum;

    void clear()
    {
        maximum.clear();
        minimum.clear();
    }
};
