// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/graphmapping.h"

class Surface;

// The fixed frame the plot is drawn in: graph x and y run from -10 to 10,
// and the surface's half-width holds 11 graph units.
namespace plotframe {

constexpr int GridExtent = 10;   // axes, grid, band and curve reach +-10 graph units
constexpr int GridLineLast = 9;  // grid lines at -9..9 in both directions

}  // namespace plotframe

// A surface seen in graph coordinates through the plot's mapping.
class PlotFrame {
public:
    PlotFrame(Surface& surface, GraphMapping mapping) : surface_(surface), mapping_(mapping) {}

    Surface& surface() const { return surface_; }

    // In the surface's pen and fill, as Surface draws them.
    void drawLine(GraphPoint from, GraphPoint to) const;
    void drawBox(GraphPoint corner, GraphPoint opposite) const;
    // A circle of the marker's radius about the point.
    void drawMarker(GraphPoint center) const;

private:
    Surface& surface_;
    GraphMapping mapping_;
};
