#pragma once

#include <optional>
#include <utility>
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

// The same cut in a wider number type, giving the end points of the visible
// part. Doubles lose a segment's position when its ends lie far beyond the
// image (at 1e28 pixels, one unit in the last place is 1e12 pixels); in
// quadruple precision the visible part of a segment between ends as far out
// as 1e30 still lands within a small fraction of a pixel.
template <typename Real>
struct WidePoint {
    Real x;
    Real y;
};
template <typename Real>
std::optional<std::pair<WidePoint<Real>, WidePoint<Real>>> cutSegment(WidePoint<Real> a,
                                                                      WidePoint<Real> b,
                                                                      const Bounds& bounds)
{
    const Real dx = b.x - a.x;
    const Real dy = b.y - a.y;
    const Real p[4] = {-dx, dx, -dy, dy};
    const Real q[4] = {a.x - Real(bounds.left), Real(bounds.right) - a.x, a.y - Real(bounds.top),
                       Real(bounds.bottom) - a.y};
    Real t0 = 0;
    Real t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;
            continue;
        }
        const Real t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t0)
                t0 = t;
        } else if (t < t1) {
            t1 = t;
        }
        if (t0 > t1)
            return std::nullopt;
    }
    return std::pair{WidePoint<Real>{a.x + dx * t0, a.y + dy * t0},
                     WidePoint<Real>{a.x + dx * t1, a.y + dy * t1}};
}

#if defined(__SIZEOF_FLOAT128__)
using WideReal = __float128;
#else
using WideReal = long double;
#endif

// The pixels 0..count-1 whose centres i + 0.5 lie in (lo, hi], clamped to
// the image; nothing when there are none. lo and hi may be any finite values.
// A one-pixel line at x lights pixel floor(x).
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
