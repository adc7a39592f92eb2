#pragma once

#include "plot/surface.h"

#include <QImage>
#include <QSize>

#include <functional>

// The window's drawing surface: a persistent QImage that everything is drawn
// into and that the widget repaints from. The logical unit is the twip of a
// 96-dpi screen (15 per device-independent pixel); the image has one pixel
// per device pixel, so a high-DPI screen gets the finer pixels. Pen widths are
// device pixels. Drawing outside the image is clipped, and coordinates that
// are not finite or lie far off the surface are culled before any painter
// work.
class RasterSurface : public Surface {
public:
    static constexpr float TwipsPerPixel = 15;

    // sizeInPixels: the drawing area in device-independent pixels;
    // devicePixelRatio: device pixels per device-independent pixel.
    explicit RasterSurface(QSize sizeInPixels, qreal devicePixelRatio = 1);
    ~RasterSurface() override;

    const QImage& image() const { return image_; }

    // Called after every change of the image, so the widget can schedule a
    // repaint, and on Refresh, so it can repaint at once.
    void onChanged(std::function<void()> callback) { changed_ = std::move(callback); }
    void onRefresh(std::function<void()> callback) { refresh_ = std::move(callback); }

protected:
    void clearImage() override;
    void showImage() override;
    void drawLine(float x1, float y1, float x2, float y2) override;
    void drawBox(float x1, float y1, float x2, float y2) override;
    void drawCircle(float x, float y, float r) override;

private:
    QImage image_;
    std::function<void()> changed_;
    std::function<void()> refresh_;
};
