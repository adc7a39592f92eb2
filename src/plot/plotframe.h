// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Surface;

// The fixed frame the plot is drawn in: graph x and y run from -10 to 10,
// and the surface's half-width holds 11 graph units.
namespace plotframe {

constexpr int HalfWidthUnits = 11;  // the surface's left edge over this is the grid unit
constexpr int GridExtent = 10;      // axes, grid, band and curve reach +-10 graph units
constexpr int GridLineLast = 9;     // grid lines at -9..9 in both directions

// The grid unit stops growing here, on surfaces wider than 72,072 units
// (about 4,800 pixels): the frame keeps +-10 grid units within 16 bits.
constexpr int SmallestGridUnit = -3276;

// Markers and kept points are circles of a tenth of a grid unit.
constexpr float MarkerRadiusDivisor = 10.0f;

// The markers' radius at the grid unit: |u / 10|, in single precision.
float markerRadius(int gridUnit);

}  // namespace plotframe

// A point in graph coordinates.
struct GraphPoint {
    double x = 0;
    double y = 0;
};

// A surface seen in graph coordinates. The grid unit u (surface units per
// graph unit) is negative, the surface's left edge over 11 with the origin at
// the centre, so the graph point (x, y) is the surface point (-x·u, y·u):
// graph x grows to the right and graph y upward.
class PlotFrame {
public:
    PlotFrame(Surface& surface, int gridUnit) : surface_(surface), gridUnit_(gridUnit) {}

    Surface& surface() const { return surface_; }

    // In the surface's pen and fill, as Surface draws them.
    void drawLine(GraphPoint from, GraphPoint to) const;
    void drawBox(GraphPoint corner, GraphPoint opposite) const;
    // A circle of the marker's radius about the point.
    void drawMarker(GraphPoint centre) const;

private:
    double surfaceX(double x) const { return -x * gridUnit_; }
    double surfaceY(double y) const { return y * gridUnit_; }

    Surface& surface_;
    int gridUnit_;
};
