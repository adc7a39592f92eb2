// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/qt/rastergeometry.h"
#include "surface/surface.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// The window's drawing surface: a persistent QImage, one pixel per device
// pixel, that everything is drawn into and the widget repaints from. The
// logical unit is the twip, raster::TwipsPerPixel to a device-independent
// pixel; a logical point falls in the pixel that raster::DeviceMapping gives
// for the frame and the image's ratio. At a device pixel ratio r the picture
// is ratio 1's at r times the resolution: a pen w device-independent pixels
// wide is raster::devicePenWidth device pixels (w·r rounded, halves up: the
// curve is 4 at 2 and 3 at 1.5), and the dots and gaps of dotted lines and
// the outlines of circles and boxes follow it; circles keep their logical
// radius.
//
// Any coordinates are safe: drawing outside the image is clipped, segments
// and circles that are not finite or lie far off it are dropped, a box's
// corners beyond the image, however far or infinite, are clamped just
// beyond its edge, and a corner that is not a number gives no box.
//
// Axis-aligned segments and boxes are pixel-exact and unsmoothed (a
// one-pixel line at x lights pixel floor(x)); other segments (the curve) are
// antialiased; circles are unsmoothed, about the center of the device pixel
// their center falls in.
class RasterSurface : public Surface {
public:
    // How circles reach the image: Stamped rasterises each kind of small
    // circle once and copies its pixels; Plain makes one painter call per
    // circle. Both give the same pixels; the window's surface stamps, and a
    // subclass may choose the plain way to compare the two.
    enum class CircleMode { Stamped, Plain };

    // sizeInPixels: the drawing area in device-independent pixels;
    // devicePixelRatio: device pixels per device-independent pixel (a ratio
    // that is not a positive number counts as 1).
    explicit RasterSurface(QSize sizeInPixels, qreal devicePixelRatio = 1);
    ~RasterSurface() override;

    const QImage& image() const { return image_; }

    // Called after every change of the image, so the widget can schedule a
    // repaint, and on repaint(), so it can repaint at once.
    void onChanged(std::function<void()> callback) { changed_ = std::move(callback); }
    void onRepaint(std::function<void()> callback) { repaint_ = std::move(callback); }

protected:
    void setCircleMode(CircleMode mode) { circleMode_ = mode; }

    void clearImage() override;
    void showImage() override;
    void paintLine(float x1, float y1, float x2, float y2) override;
    void paintBox(float x1, float y1, float x2, float y2) override;
    void paintCircle(float x, float y, float r) override;

private:
    // What a stamp depends on: the settings that make a circle look the way
    // it does, and its radius.
    struct StampKey {
        SurfaceSettings look;
        double radius = 0;
        friend bool operator==(const StampKey&, const StampKey&) = default;
    };
    struct StampKeyHash {
        std::size_t operator()(const StampKey& key) const;
    };
    // A small circle rasterised once: the pixels it sets, relative to the
    // pixel its center falls in.
    struct Stamp {
        StampKey key;
        struct Dot {
            int dx;
            int dy;
            QRgb color;
        };
        std::vector<Dot> dots;
        QRect reach;        // the dots' bounding rectangle; null if there are none
        bool exact = true;  // false if smoothing crept in: then it is not used
    };
    // The last circle stamped, so that drawing it again at the same place
    // with nothing drawn in between can be skipped.
    struct LastStamp {
        const Stamp* stamp = nullptr;
        int x = 0;
        int y = 0;
    };

    raster::DeviceMapping deviceMapping() const;
    // The pen's width in device pixels at this surface's ratio.
    int penWidthInPixels() const;
    raster::Bounds imageBounds() const;

    void paintAxisAligned(raster::Point a, raster::Point b);
    void paintSpan(bool horizontal, double from, double to, double across, QRgb color, int width,
                   bool dotted);
    void paintSlanted(raster::Point a, raster::Point b);
    void fillBox(const raster::Bounds& box);
    void outlineBox(const raster::Bounds& box);
    void paintCircleAtPixel(int px, int py, double radius);
    bool paintStamped(int px, int py, double radius);
    const Stamp& stampFor(const StampKey& key);
    void drawStamp(const Stamp& stamp, int px, int py);
    void changed();

    // A painter on the image in device pixels, set up with the current pen
    // and fill; the image's ratio is restored when it ends.
    class DevicePainter;

    QImage image_;
    qreal devicePixelRatio_;
    CircleMode circleMode_ = CircleMode::Stamped;
    std::unordered_map<StampKey, std::unique_ptr<Stamp>, StampKeyHash> stamps_;
    const Stamp* lastFound_ = nullptr;
    LastStamp lastStamp_;
    std::function<void()> changed_;
    std::function<void()> repaint_;
};
