// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

struct SurfaceFrame;

// Geometry of the raster surface in device pixels, in double precision and
// free of Qt, so that every coordinate handed to the painter is finite and
// bounded, whatever the caller passed.
namespace raster {

struct Point {
    double x = 0;
    double y = 0;
};

bool isFinite(Point p);

// The surface's logical unit: the twip of a 96-dpi screen.
constexpr float TwipsPerPixel = 15;

// Where the surface's logical points fall on its image: the frame's top left
// corner is the image's, and a logical unit is devicePixelRatio /
// TwipsPerPixel device pixels. A point lies in the device pixel
// (floor(x), floor(y)) of its device coordinates.
class DeviceMapping {
public:
    DeviceMapping(const SurfaceFrame& frame, double devicePixelRatio);

    Point toDevice(float x, float y) const;
    double toDeviceLength(float length) const;

private:
    double left_;
    double top_;
    double devicePixelRatio_;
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
    bool contains(Point p) const;
    // The nearest point of the bounds; p must not be NaN, but may be infinite.
    Point clamped(Point p) const;
};

// The part of the segment a..b inside the bounds, as parameters 0 <= t0 <=
// t1 <= 1 along it; nothing when the segment misses the bounds. The
// coordinates must be finite; the cut is as precise as the doubles of the
// end points allow.
struct SegmentPart {
    double t0;
    double t1;
};
std::optional<SegmentPart> clipSegment(Point a, Point b, const Bounds& bounds);

// The pixels 0..count-1 whose centers i + 0.5 lie in (lo, hi], clamped to
// the image; nothing when there are none. lo and hi may be any finite values.
// A one-pixel line at x lights pixel floor(x).
struct PixelSpan {
    int first;
    int last;
};
std::optional<PixelSpan> pixelSpan(double lo, double hi, int count);

// The width in device pixels of a pen `width` device-independent pixels
// wide, at `ratio` device pixels per device-independent pixel: width * ratio
// rounded to the nearest whole pixel, halves up, and at least one pixel.
// Whole pixels keep axis-aligned lines crisp, and at whole ratios the
// widths are exact (at 2 a 1-pixel line is 2 and the curve 4); at 1.5 the
// curve is 3 and a thin line 2, the nearest crisp width to 1.5 that keeps a
// line as bold as the text beside it. A width below 1 counts as 1. The
// result is capped far beyond any image, so that sums and periods of it
// stay within an int.
int devicePenWidth(int width, double ratio);

}  // namespace raster
