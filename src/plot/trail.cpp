// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/trail.h"

void Trail::record(GraphPoint point)
{
    if (size_ >= Capacity)
        return;
    points_[size_] = point;
    ++size_;
}

void Trail::draw(const PlotFrame& frame) const
{
    for (const GraphPoint& point : points())
        frame.drawMarker(point);
}
