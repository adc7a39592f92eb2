#include "surface/qt/rastergeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {

std::optional<SegmentPart> clipSegment(Point a, Point b, const Bounds& bounds)
{
    // Liang-Barsky: each edge of the bounds narrows the parameter range.
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{a.x - bounds.left, bounds.right - a.x, a.y - bounds.top,
                                  bounds.bottom - a.y};
    double t0 = 0;
    double t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return std::nullopt;  // parallel to this edge and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return SegmentPart{t0, t1};
}

std::optional<PixelSpan> pixelSpan(double lo, double hi, int count)
{
    const double first = std::max(std::floor(lo - 0.5) + 1, 0.0);
    const double last = std::min(std::floor(hi - 0.5), static_cast<double>(count) - 1);
    if (!(first <= last))
        return std::nullopt;
    return PixelSpan{static_cast<int>(first), static_cast<int>(last)};
}

namespace {

// One edge of the bounds as a half-plane: inside when side(p) >= 0.
struct Edge {
    double nx;
    double ny;
    double offset;
    double side(Point p) const { return nx * p.x + ny * p.y - offset; }
};

std::vector<Point> clipToEdge(const std::vector<Point>& polygon, const Edge& edge)
{
    std::vector<Point> result;
    if (polygon.empty())
        return result;
    result.reserve(polygon.size() + 4);
    Point previous = polygon.back();
    double previousSide = edge.side(previous);
    for (const Point& current : polygon) {
        const double currentSide = edge.side(current);
        if ((currentSide >= 0) != (previousSide >= 0)) {
            const double t = previousSide / (previousSide - currentSide);
            result.push_back({previous.x + (current.x - previous.x) * t,
                              previous.y + (current.y - previous.y) * t});
        }
        if (currentSide >= 0)
            result.push_back(current);
        previous = current;
        previousSide = currentSide;
    }
    return result;
}

}  // namespace

std::vector<Point> clipPolygon(const std::vector<Point>& polygon, const Bounds& bounds)
{
    const std::array<Edge, 4> edges{Edge{1, 0, bounds.left}, Edge{-1, 0, -bounds.right},
                                    Edge{0, 1, bounds.top}, Edge{0, -1, -bounds.bottom}};
    std::vector<Point> result = polygon;
    for (const Edge& edge : edges)
        result = clipToEdge(result, edge);
    // Cut points can stray by a rounding error; keep them on the bounds.
    for (Point& p : result) {
        p.x = std::clamp(p.x, bounds.left, bounds.right);
        p.y = std::clamp(p.y, bounds.top, bounds.bottom);
    }
    return result;
}

CircleCut cutLargeCircle(Point centre, double radius, const Bounds& bounds)
{
    // Seen from a centre outside the bounds, the bounds lie within one
    // angular range of less than a half turn around the direction to their
    // middle; the arc over that range is all of the circle that can show.
    const Point middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    double dx = middle.x - centre.x;
    double dy = middle.y - centre.y;
    const double length = std::hypot(dx, dy);
    if (!(length > 0) || !std::isfinite(length))
        return {};
    dx /= length;
    dy /= length;
    const std::array<Point, 4> corners{Point{bounds.left, bounds.top}, Point{bounds.right, bounds.top},
                                       Point{bounds.right, bounds.bottom},
                                       Point{bounds.left, bounds.bottom}};
    double lowest = 0;
    double highest = 0;
    for (const Point& corner : corners) {
        const double cx = corner.x - centre.x;
        const double cy = corner.y - centre.y;
        const double angle = std::atan2(dx * cy - dy * cx, dx * cx + dy * cy);
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    // Chords short enough that the polygon stays within a tenth of a pixel
    // of the arc: a chord over the angle a sags by about radius * a² / 8.
    const double span = highest - lowest;
    const double chordAngle = std::sqrt(0.8 / radius);
    constexpr double MostChords = 1024;
    const int chords = static_cast<int>(std::clamp(std::ceil(span / chordAngle), 1.0, MostChords));

    std::vector<Point> arc;
    arc.reserve(static_cast<std::size_t>(chords) + 1);
    for (int k = 0; k <= chords; ++k) {
        const double angle = lowest + span * k / chords;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        arc.push_back({centre.x + radius * (dx * c - dy * s), centre.y + radius * (dy * c + dx * s)});
    }

    CircleCut cut;
    std::vector<Point> wedge = arc;
    wedge.push_back(centre);
    cut.disc = clipPolygon(wedge, bounds);

    std::vector<Point> piece;
    for (std::size_t k = 0; k + 1 < arc.size(); ++k) {
        const Point a = arc[k];
        const Point b = arc[k + 1];
        const auto part = clipSegment(a, b, bounds);
        if (!part) {
            if (piece.size() > 1)
                cut.outline.push_back(piece);
            piece.clear();
            continue;
        }
        const Point from{a.x + (b.x - a.x) * part->t0, a.y + (b.y - a.y) * part->t0};
        const Point to{a.x + (b.x - a.x) * part->t1, a.y + (b.y - a.y) * part->t1};
        if (piece.empty())
            piece.push_back(from);
        piece.push_back(to);
        if (part->t1 < 1) {
            cut.outline.push_back(piece);
            piece.clear();
        }
    }
    if (piece.size() > 1)
        cut.outline.push_back(piece);
    return cut;
}

}  // namespace raster
