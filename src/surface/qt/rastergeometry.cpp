// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/qt/rastergeometry.h"

#include "surface/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace raster {

namespace {

// A pen this wide covers any image the surface can hold many times over.
constexpr double WidestPen = 1 << 24;

}  // namespace

bool isFinite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

DeviceMapping::DeviceMapping(const SurfaceFrame& frame, double devicePixelRatio)
    : left_(frame.left), top_(frame.top), devicePixelRatio_(devicePixelRatio)
{}

Point DeviceMapping::toDevice(float x, float y) const
{
    const double scale = devicePixelRatio_ / TwipsPerPixel;
    return {(static_cast<double>(x) - left_) * scale, (static_cast<double>(y) - top_) * scale};
}

double DeviceMapping::toDeviceLength(float length) const
{
    return static_cast<double>(length) * devicePixelRatio_ / TwipsPerPixel;
}

bool Bounds::contains(Point p) const
{
    return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom;
}

Point Bounds::clamped(Point p) const
{
    return {std::clamp(p.x, left, right), std::clamp(p.y, top, bottom)};
}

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

int devicePenWidth(int width, double ratio)
{
    const double scaled = std::floor(std::max(width, 1) * ratio + 0.5);
    if (!(scaled >= 1))
        return 1;  // a ratio near 0, or not a number
    return static_cast<int>(std::min(scaled, WidestPen));
}

}  // namespace raster
