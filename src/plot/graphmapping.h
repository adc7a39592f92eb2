// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct SurfaceFrame;

// A point in graph coordinates.
struct GraphPoint {
    double x = 0;
    double y = 0;
};

// A point in the surface's logical frame.
struct SurfacePoint {
    double x = 0;
    double y = 0;
};

// Where the plot puts graph points on its surface: the graph point (x, y) is
// the surface point (-x·u, y·u), products in double precision. The grid unit
// u (surface units per graph unit) is negative, so with the origin at the
// surface's center graph x grows to the right and graph y upward.
struct GraphMapping {
    // The surface's half-width holds this many graph units.
    static constexpr int HalfWidthUnits = 11;
    // The grid unit stops growing here, on surfaces wider than 72,072 units
    // (about 4,800 pixels): the frame keeps +-10 grid units within 16 bits.
    static constexpr int SmallestGridUnit = -3276;
    // Markers and kept points are circles of a tenth of a grid unit.
    static constexpr float MarkerRadiusDivisor = 10.0f;

    int gridUnit = 0;

    // The mapping on a surface whose frame has its origin at the center, as
    // the background leaves it: u is the left edge over 11, rounded to the
    // nearest integer with ties to even, no smaller than SmallestGridUnit
    // and 0 on a surface 11 units wide or less.
    static GraphMapping forFrame(const SurfaceFrame& frame);

    SurfacePoint toSurface(GraphPoint p) const { return {-p.x * gridUnit, p.y * gridUnit}; }
    // The markers' radius in surface units: |u / 10|, in single precision.
    float markerRadius() const;
};
