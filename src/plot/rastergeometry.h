#pragma once

#include <optional>
#include <vector>

// Geometry of the raster surface in device pixels, in double precision and
// free of Qt, so that every coordinate handed to the painter is finite and
// bounded, whatever the caller passed.
namespace raster {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned region: left <= x <= right, top <= y <= bottom.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    Bounds expanded(double margin) const
    {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
};

// The part of the segment a..b inside the bounds, as parameters 0 <= t0 <=
// t1 <= 1 along it; nothing when the segment misses the bounds. The
// coordinates must be finite.
struct SegmentPart {
    double t0;
    double t1;
};
std::optional<SegmentPart> clipSegment(Point a, Point b, const Bounds& bounds);

// The pixels 0..count-1 whose centres i + 0.5 lie in [lo, hi), clamped to
// the image; nothing when there are none. lo and hi may be any finite values.
struct PixelSpan {
    int first;
    int last;
};
std::optional<PixelSpan> pixelSpan(double lo, double hi, int count);

// The polygon cut to the bounds (Sutherland-Hodgman; the bounds are convex).
std::vector<Point> clipPolygon(const std::vector<Point>& polygon, const Bounds& bounds);

// Where a large circle meets the bounds, as a polygon approximation of the
// visible part of its disc (a wedge from the centre, cut to the bounds) and
// the arc pieces of its outline inside the bounds. The centre must lie
// outside the bounds.
struct CircleCut {
    std::vector<Point> disc;
    std::vector<std::vector<Point>> outline;
};
CircleCut cutLargeCircle(Point centre, double radius, const Bounds& bounds);

}  // namespace raster
