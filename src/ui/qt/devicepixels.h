// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

#include <optional>

class QImage;
class QSize;
class QPainter;

// Drawing in whole device pixels. A line one device-independent pixel wide
// covers one or two device pixels at a ratio of 1.5, depending on where it
// falls, so a shape drawn in device-independent units loses its symmetry;
// shapes laid out and filled here in device pixels keep it at every ratio.
//
// Device rectangles are in the coordinates of the device the painter paints
// on, offset and ratio included, so a widget drawn inside another (a grab of
// the window, the backing store) keeps the same pixels.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter);

    // The device pixels that a rectangle in the painter's coordinates covers,
    // its edges rounded to the nearest device pixel edge.
    QRect toDevice(const QRect& logical) const;

    // A length in device-independent pixels as whole device pixels: rounded,
    // and at least 1 for a positive length.
    int length(int logical) const;

    // Fills the rectangle of device pixels with color, without smoothing.
    void fill(const QRect& device, const QColor& color) const;

    // A bevel, the ring of device pixels between outside and inside: topLeft
    // along the top and the left, bottomRight along the bottom and the right
    // with the two corners they share with the others. Without bottomRight
    // (a pressed button), the top and the left reach those corners and the
    // rest is left as it is; so are the pixels of spared (a caption's gap).
    void fillBevel(const QRect& outside, const QRect& inside, const QColor& topLeft,
                   const std::optional<QColor>& bottomRight, const QRect& spared = {}) const;

    // A ring about the center of the device pixel center: the pixels whose
    // centers lie more than radius - width and at most radius device pixels
    // from that center, so it is the same seen from every side. Only the
    // pixels inside clip are painted.
    void fillRing(QPoint center, int radius, int width, const QColor& color,
                  const QRect& clip) const;

    // Copies the image's pixels from its top-left corner into the rectangle
    // of device pixels, one image pixel to each device pixel, whatever the
    // image's own ratio.
    void drawImage(const QRect& device, const QImage& image) const;

private:
    void fillSparing(const QRect& device, const QColor& color, const QRect& spared) const;

    QPainter& painter_;
    QTransform toDevice_;
    QTransform fromDevice_;
    qreal ratio_;
};

// A rectangle cut in two across its length (a vertical one's height, a
// horizontal one's width): the upper or left half first; of an odd length,
// the second half is the longer.
struct Halves {
    QRect first;
    QRect second;
};
Halves splitInHalves(const QRect& whole, Qt::Orientation orientation);

// The largest size in device-independent pixels whose device pixels fit in
// an area that Qt tells as logical at the ratio: Qt rounds the area's device
// pixels to the nearest whole logical pixel, so the area may be up to half a
// logical pixel smaller than logical, and a size of logical itself may round
// to more device pixels than it has (1024 device pixels at 1.5 are told as
// 683, which is 1025). The result is rounded down from the smallest area so
// told, and at a ratio of 1 it is logical itself.
QSize fitInDevicePixels(const QSize& logical, qreal ratio);
