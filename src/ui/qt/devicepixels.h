// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QRect>
#include <QTransform>

class QImage;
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

    // Device pixels per device-independent pixel.
    qreal ratio() const { return ratio_; }

    // The device pixels that a rectangle in the painter's coordinates covers,
    // its edges rounded to the nearest device pixel edge.
    QRect toDevice(const QRect& logical) const;

    // A length in device-independent pixels as whole device pixels: rounded,
    // and at least 1 for a positive length.
    int length(int logical) const;

    // Fills the rectangle of device pixels with colour, without smoothing.
    void fill(const QRect& device, const QColor& colour) const;

    // Copies the image's pixels from its top-left corner into the rectangle
    // of device pixels, one image pixel to each device pixel, whatever the
    // image's own ratio.
    void drawImage(const QRect& device, const QImage& image) const;

private:
    QPainter& painter_;
    QTransform toDevice_;
    QTransform fromDevice_;
    qreal ratio_;
};
