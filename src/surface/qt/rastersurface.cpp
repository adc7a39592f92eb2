// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/qt/rastersurface.h"

#include "surface/qt/rastergeometry.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Circles up to this far across (radius plus pen width, device pixels) are
// rasterised once and stamped; larger ones go to the painter each time.
constexpr double StampLimit = 64;
// How many stamps are kept. The program draws three or four kinds of
// circle, one stamp each; the limit bounds what any other mix of pens,
// fills and radii can make. When full, the cache starts afresh.
constexpr std::size_t StampCacheSize = 256;
// Circles of a larger radius (device pixels) are culled. The program's
// circles have the marker's radius, a few pixels; up to this size the
// painter draws any circle in about a millisecond, and its cost grows with
// the radius beyond.
constexpr double LargestRadius = 1 << 16;
// Slanted segments with an end beyond this many device pixels from the
// image's corner are culled. The program's slanted segments (the curve) lie
// inside the grid; this far out, the cut in doubles still lands within a
// millionth of a pixel.
constexpr double FarPixels = 1 << 20;
// Dotted lines: dots one pen width long, gaps as long.
constexpr double DotsPerPeriod = 2;

QRgb rgbOf(Rgb c) { return qRgb(c.r, c.g, c.b); }

bool isDotted(const SurfaceSettings& s) { return s.penStyle == PenStyle::Dotted; }
// The pen width in device-independent pixels; below 1 it counts as 1.
int logicalPenWidth(const SurfaceSettings& s) { return std::max(s.penWidth, 1); }

// The settings that make a circle look the way it does, with those that do
// not matter (the fill color of an unfilled circle) set to a fixed value.
SurfaceSettings circleLook(const SurfaceSettings& s)
{
    SurfaceSettings look;
    look.penColor = s.penColor;
    look.penStyle = isDotted(s) ? PenStyle::Dotted : PenStyle::Solid;
    look.penWidth = logicalPenWidth(s);
    look.filled = s.filled;
    look.fillColor = s.filled ? s.fillColor : Rgb{};
    return look;
}

QPen penFor(const SurfaceSettings& s, double width, Qt::PenCapStyle solidCap)
{
    QPen pen(QColor(rgbOf(s.penColor)), width, Qt::SolidLine, solidCap, Qt::RoundJoin);
    if (isDotted(s)) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({1, 1});
    }
    return pen;
}

// The half-size of a stamp's canvas about the pixel its circle's center
// falls in: the radius, the pen and a pixel of smoothing, with a pixel to
// spare.
int stampMargin(double radius, int width)
{
    return static_cast<int>(std::ceil(radius)) + width + 2;
}

QBrush brushFor(const SurfaceSettings& s)
{
    return s.filled ? QBrush(QColor(rgbOf(s.fillColor))) : QBrush(Qt::NoBrush);
}

// The one painter call that draws a circle, shared by the plain path and
// the stamp, so both give the same pixels: the painter is moved to the
// center pixel and the circle drawn about that pixel's center, with a pen
// `width` device pixels wide.
void paintCircleAt(QPainter& painter, const SurfaceSettings& s, int width, double radius, int px,
                   int py)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(penFor(s, width, Qt::FlatCap));
    painter.setBrush(brushFor(s));
    painter.translate(px, py);
    painter.drawEllipse(QPointF(0.5, 0.5), radius, radius);
}

}  // namespace

// A painter on the image in device pixels: the image's ratio is set to 1
// while it paints, so pen widths and coordinates are device pixels.
class RasterSurface::DevicePainter {
public:
    explicit DevicePainter(RasterSurface& surface) : surface_(surface)
    {
        surface_.image_.setDevicePixelRatio(1);
        painter_.begin(&surface_.image_);
    }
    ~DevicePainter()
    {
        painter_.end();
        surface_.image_.setDevicePixelRatio(surface_.devicePixelRatio_);
    }
    DevicePainter(const DevicePainter&) = delete;
    DevicePainter& operator=(const DevicePainter&) = delete;

    QPainter* operator->() { return &painter_; }
    QPainter& operator*() { return painter_; }

private:
    RasterSurface& surface_;
    QPainter painter_;
};

namespace {

qreal usableRatio(qreal ratio) { return ratio > 0 && std::isfinite(ratio) ? ratio : 1; }

}  // namespace

RasterSurface::RasterSurface(QSize sizeInPixels, qreal devicePixelRatio)
    : Surface(static_cast<float>(sizeInPixels.width()) * raster::TwipsPerPixel,
              static_cast<float>(sizeInPixels.height()) * raster::TwipsPerPixel),
      devicePixelRatio_(usableRatio(devicePixelRatio))
{
    image_ = QImage(QSize(std::max(1, qCeil(sizeInPixels.width() * devicePixelRatio_)),
                          std::max(1, qCeil(sizeInPixels.height() * devicePixelRatio_))),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    image_.fill(rgbOf(Surface::Background));
}

RasterSurface::~RasterSurface() = default;

raster::DeviceMapping RasterSurface::deviceMapping() const { return {frame(), devicePixelRatio_}; }

int RasterSurface::penWidthInPixels() const
{
    return raster::devicePenWidth(settings().penWidth, devicePixelRatio_);
}

raster::Bounds RasterSurface::imageBounds() const
{
    return {0, 0, static_cast<double>(image_.width()), static_cast<double>(image_.height())};
}

void RasterSurface::changed()
{
    lastStamp_ = {};
    if (changed_)
        changed_();
}

void RasterSurface::clearImage()
{
    image_.fill(rgbOf(Surface::Background));
    changed();
}

void RasterSurface::showImage()
{
    if (repaint_)
        repaint_();
}

void RasterSurface::paintLine(float x1, float y1, float x2, float y2)
{
    const raster::DeviceMapping device = deviceMapping();
    const raster::Point a = device.toDevice(x1, y1);
    const raster::Point b = device.toDevice(x2, y2);
    if (!raster::isFinite(a) || !raster::isFinite(b))
        return;
    if (a.x == b.x || a.y == b.y)
        paintAxisAligned(a, b);
    else
        paintSlanted(a, b);
}

void RasterSurface::paintAxisAligned(raster::Point a, raster::Point b)
{
    const SurfaceSettings& s = settings();
    const bool horizontal = a.y == b.y;
    if (horizontal)
        paintSpan(true, a.x, b.x, a.y, rgbOf(s.penColor), penWidthInPixels(), isDotted(s));
    else
        paintSpan(false, a.y, b.y, a.x, rgbOf(s.penColor), penWidthInPixels(), isDotted(s));
}

// A straight run of pixels along one axis, from `from` to `to`, `width`
// pixels thick about `across`, with square ends half a width long. A dotted
// run counts its dots from the pixel at `from`.
void RasterSurface::paintSpan(bool horizontal, double from, double to, double across, QRgb color,
                              int width, bool dotted)
{
    const double half = width / 2.0;
    const int alongCount = horizontal ? image_.width() : image_.height();
    const int acrossCount = horizontal ? image_.height() : image_.width();
    const double lo = std::min(from, to) - half;
    const double hi = std::max(from, to) + half;
    const auto along = raster::pixelSpan(lo, hi, alongCount);
    const auto thick = raster::pixelSpan(across - half, across + half, acrossCount);
    if (!along || !thick)
        return;

    // The dot pattern is anchored at the first pixel of the unclipped run,
    // which may lie any distance off the image: only its place within one
    // period matters.
    const double start = from <= to ? std::floor(lo - 0.5) + 1 : std::floor(hi - 0.5);
    const int period = 2 * width;
    const int phase = static_cast<int>(
        std::fmod(std::fmod(along->first - start, period) + period, period));
    const int direction = from <= to ? 1 : -1;
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (int i = along->first; i <= along->last; ++i) {
        if (dotted) {
            // The pixel's place within the period, counted from the start.
            const int offset = direction * (phase + (i - along->first));
            if (((offset % period) + period) % period >= width)
                continue;
        }
        for (int j = thick->first; j <= thick->last; ++j) {
            const int x = horizontal ? i : j;
            const int y = horizontal ? j : i;
            reinterpret_cast<QRgb*>(bits + y * stride)[x] = color;
        }
    }
    changed();
}

void RasterSurface::paintSlanted(raster::Point a, raster::Point b)
{
    const raster::Bounds nearImage = raster::Bounds{}.expanded(FarPixels);
    if (!nearImage.contains(a) || !nearImage.contains(b))
        return;
    const SurfaceSettings& s = settings();
    const int width = penWidthInPixels();
    const auto part = raster::clipSegment(a, b, imageBounds().expanded(width + 2.0));
    if (!part)
        return;
    double t0 = part->t0;
    if (isDotted(s) && t0 > 0) {
        // Start a whole number of dot periods before the cut, so the dots
        // stay where the whole segment puts them.
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const double period = DotsPerPeriod * width;
        t0 = std::floor(t0 * length / period) * period / length;
    }
    const QPointF from(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0);
    const QPointF to(a.x + (b.x - a.x) * part->t1, a.y + (b.y - a.y) * part->t1);
    {
        DevicePainter painter(*this);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(penFor(s, width, Qt::RoundCap));
        painter->drawLine(QLineF(from, to));
    }
    changed();
}

// A corner that is not a number gives no box. Corners beyond the image,
// however far or infinite (the domain band's ends may be anything), are
// moved to just beyond its edge, out of the pen's reach: the box still
// covers everything up to the edge, and its outline there stays off the
// image. A dotted outline then counts its dots from the moved corner.
void RasterSurface::paintBox(float x1, float y1, float x2, float y2)
{
    const raster::DeviceMapping device = deviceMapping();
    const raster::Point a = device.toDevice(x1, y1);
    const raster::Point b = device.toDevice(x2, y2);
    if (std::isnan(a.x) || std::isnan(a.y) || std::isnan(b.x) || std::isnan(b.y))
        return;
    const raster::Bounds beyond = imageBounds().expanded(penWidthInPixels() + 2.0);
    const raster::Point p = beyond.clamped(a);
    const raster::Point q = beyond.clamped(b);
    const raster::Bounds box{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                             std::max(p.y, q.y)};
    if (settings().filled)
        fillBox(box);
    outlineBox(box);
}

void RasterSurface::fillBox(const raster::Bounds& box)
{
    const auto columns = raster::pixelSpan(box.left, box.right, image_.width());
    const auto rows = raster::pixelSpan(box.top, box.bottom, image_.height());
    if (!columns || !rows)
        return;
    const QRgb color = rgbOf(settings().fillColor);
    for (int y = rows->first; y <= rows->last; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill(line + columns->first, line + columns->last + 1, color);
    }
    changed();
}

void RasterSurface::outlineBox(const raster::Bounds& box)
{
    const SurfaceSettings& s = settings();
    const QRgb pen = rgbOf(s.penColor);
    const int width = penWidthInPixels();
    const bool dotted = isDotted(s);
    paintSpan(true, box.left, box.right, box.top, pen, width, dotted);
    paintSpan(false, box.top, box.bottom, box.right, pen, width, dotted);
    paintSpan(true, box.right, box.left, box.bottom, pen, width, dotted);
    paintSpan(false, box.bottom, box.top, box.left, pen, width, dotted);
}

// Circles that are not finite, too large or out of reach of the image are
// culled; what is left lies near the image, so its pixel indices are small.
void RasterSurface::paintCircle(float x, float y, float r)
{
    const raster::DeviceMapping device = deviceMapping();
    const raster::Point center = device.toDevice(x, y);
    const double radius = std::fabs(device.toDeviceLength(r));
    if (!raster::isFinite(center) || !(radius <= LargestRadius))
        return;
    const double reach = radius + penWidthInPixels() / 2.0 + 2;
    if (!imageBounds().expanded(reach).contains(center))
        return;
    paintCircleAtPixel(static_cast<int>(std::floor(center.x)),
                       static_cast<int>(std::floor(center.y)), radius);
}

void RasterSurface::paintCircleAtPixel(int px, int py, double radius)
{
    if (circleMode_ == CircleMode::Stamped && paintStamped(px, py, radius))
        return;
    {
        DevicePainter painter(*this);
        paintCircleAt(*painter, settings(), penWidthInPixels(), radius, px, py);
    }
    changed();
}

// Stamps a small circle whose pixels all lie on the image; false if the
// circle is too large, is cut by the image's edge (the painter cuts an
// outline in its own way) or smoothing crept into its stamp.
bool RasterSurface::paintStamped(int px, int py, double radius)
{
    if (!(radius + penWidthInPixels() <= StampLimit))
        return false;
    const Stamp& stamp = stampFor({circleLook(settings()), radius});
    if (!stamp.exact || !image_.rect().contains(stamp.reach.translated(px, py)))
        return false;
    drawStamp(stamp, px, py);
    return true;
}

std::size_t RasterSurface::StampKeyHash::operator()(const StampKey& key) const
{
    const SurfaceSettings& look = key.look;
    std::size_t hash = std::hash<double>{}(key.radius);
    for (const int value : {int(look.penColor.r), int(look.penColor.g), int(look.penColor.b),
                            int(look.penStyle), int(look.penWidth), int(look.filled),
                            int(look.fillColor.r), int(look.fillColor.g), int(look.fillColor.b)})
        hash = hash * 1000003u ^ static_cast<std::size_t>(value);
    return hash;
}

const RasterSurface::Stamp& RasterSurface::stampFor(const StampKey& key)
{
    if (lastFound_ && lastFound_->key == key)
        return *lastFound_;
    if (const auto found = stamps_.find(key); found != stamps_.end()) {
        lastFound_ = found->second.get();
        return *lastFound_;
    }
    if (stamps_.size() >= StampCacheSize) {
        stamps_.clear();
        lastStamp_ = {};
    }

    // Drawn with the very painter call the plain path makes.
    auto stamp = std::make_unique<Stamp>();
    stamp->key = key;
    const int width = raster::devicePenWidth(key.look.penWidth, devicePixelRatio_);
    const int margin = stampMargin(key.radius, width);
    const QRect window(QPoint(-margin, -margin), QPoint(margin, margin));
    QImage canvas(window.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        paintCircleAt(painter, key.look, width, key.radius, margin, margin);
    }
    for (int sy = 0; sy < canvas.height(); ++sy) {
        const QRgb* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(sy));
        for (int sx = 0; sx < canvas.width(); ++sx) {
            const int alpha = qAlpha(line[sx]);
            if (alpha == 0)
                continue;
            if (alpha != 255)
                stamp->exact = false;
            stamp->dots.push_back({sx + window.left(), sy + window.top(), line[sx] | 0xff000000u});
            stamp->reach |= QRect(sx + window.left(), sy + window.top(), 1, 1);
        }
    }
    lastFound_ = stamp.get();
    stamps_.emplace(key, std::move(stamp));
    return *lastFound_;
}

void RasterSurface::drawStamp(const Stamp& stamp, int px, int py)
{
    if (lastStamp_.stamp == &stamp && lastStamp_.x == px && lastStamp_.y == py)
        return;  // the very same pixels are on the image already
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const Stamp::Dot& dot : stamp.dots)
        reinterpret_cast<QRgb*>(bits + (py + dot.dy) * stride)[px + dot.dx] = dot.color;
    changed();
    lastStamp_ = {&stamp, px, py};
}
