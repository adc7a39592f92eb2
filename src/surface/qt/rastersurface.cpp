#include "surface/qt/rastersurface.h"

#include "surface/qt/rastergeometry.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Circles up to this far across (radius plus pen width, device pixels) are
// rasterised once and stamped; larger ones go to the painter each time.
constexpr double StampLimit = 64;
// How many stamps are kept. The program draws three or four kinds of
// circle, each in one stamp inside the image and a few dozen cut by its
// edges; when full, the cache starts afresh.
constexpr std::size_t StampCacheSize = 2048;
// Past this radius a circle is cut to the image by hand before the painter
// sees it (see paintLargeCircle); the limit grows with the image.
constexpr double PainterRadiusLimit = 4096;
// The widest pen a large circle's outline is drawn with; far wider than the
// image, so the picture does not change.
constexpr double LargeCirclePenLimit = 1024;
// Beyond this many pixels from the image, segments are cut to the image in
// quadruple precision.
constexpr double FarPixels = 1 << 20;
// Dotted lines: dots one pen width long, gaps as long.
constexpr double DotsPerPeriod = 2;

QRgb rgbOf(Rgb c) { return qRgb(c.r, c.g, c.b); }

bool isDotted(const SurfaceSettings& s) { return s.drawStyle == SurfaceSettings::DottedStyle; }
// Only style 0 fills; every other fill style draws the outline alone.
bool isFilled(const SurfaceSettings& s) { return s.fillStyle == SurfaceSettings::SolidStyle; }
int penWidth(const SurfaceSettings& s) { return std::max<int>(s.drawWidth, 1); }

template <typename... T>
bool allFinite(T... values)
{
    return (std::isfinite(values) && ...);
}

// The settings that make a circle look the way it does, with those that do
// not matter (the fill colour of an unfilled circle) set to a fixed value.
SurfaceSettings circleLook(const SurfaceSettings& s)
{
    SurfaceSettings look;
    look.foreColor = s.foreColor;
    look.drawStyle = isDotted(s) ? SurfaceSettings::DottedStyle : SurfaceSettings::SolidStyle;
    look.drawWidth = static_cast<std::int16_t>(penWidth(s));
    look.fillStyle = isFilled(s) ? SurfaceSettings::SolidStyle : SurfaceSettings::NoFill;
    look.fillColor = isFilled(s) ? s.fillColor : Rgb{};
    return look;
}

QPen penFor(const SurfaceSettings& s, double width, Qt::PenCapStyle solidCap)
{
    QPen pen(QColor(rgbOf(s.foreColor)), width, Qt::SolidLine, solidCap, Qt::RoundJoin);
    if (isDotted(s)) {
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({1, 1});
    }
    return pen;
}

QBrush brushFor(const SurfaceSettings& s)
{
    return isFilled(s) ? QBrush(QColor(rgbOf(s.fillColor))) : QBrush(Qt::NoBrush);
}

// The one painter call that draws a circle, shared by the plain path and
// the stamp, so both give the same pixels: the painter is moved to the
// centre pixel and the circle drawn about that pixel's centre.
void paintCircleAt(QPainter& painter, const SurfaceSettings& s, double radius, int px, int py)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(penFor(s, penWidth(s), Qt::FlatCap));
    painter.setBrush(brushFor(s));
    painter.translate(px, py);
    painter.drawEllipse(QPointF(0.5, 0.5), radius, radius);
}

QPointF toQt(raster::Point p) { return {p.x, p.y}; }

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
    : Surface(static_cast<float>(sizeInPixels.width()) * TwipsPerPixel,
              static_cast<float>(sizeInPixels.height()) * TwipsPerPixel),
      devicePixelRatio_(usableRatio(devicePixelRatio))
{
    image_ = QImage(QSize(std::max(1, qCeil(sizeInPixels.width() * devicePixelRatio_)),
                          std::max(1, qCeil(sizeInPixels.height() * devicePixelRatio_))),
                    QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatio_);
    image_.fill(rgbOf(colours::Back));
}

RasterSurface::~RasterSurface() = default;

double RasterSurface::toDeviceX(float x) const
{
    return (static_cast<double>(x) - frame().left) * devicePixelRatio_ / TwipsPerPixel;
}

double RasterSurface::toDeviceY(float y) const
{
    return (static_cast<double>(y) - frame().top) * devicePixelRatio_ / TwipsPerPixel;
}

double RasterSurface::toDeviceLength(float length) const
{
    return static_cast<double>(length) * devicePixelRatio_ / TwipsPerPixel;
}

void RasterSurface::changed()
{
    lastStamp_ = {};
    if (changed_)
        changed_();
}

void RasterSurface::clearImage()
{
    image_.fill(rgbOf(colours::Back));
    changed();
}

void RasterSurface::showImage()
{
    if (refresh_)
        refresh_();
}

void RasterSurface::drawLine(float x1, float y1, float x2, float y2)
{
    const double dx1 = toDeviceX(x1);
    const double dy1 = toDeviceY(y1);
    const double dx2 = toDeviceX(x2);
    const double dy2 = toDeviceY(y2);
    if (!allFinite(dx1, dy1, dx2, dy2))
        return;
    if (dx1 == dx2 || dy1 == dy2)
        paintAxisAligned(dx1, dy1, dx2, dy2);
    else
        paintSlanted(x1, y1, x2, y2);
}

void RasterSurface::paintAxisAligned(double x1, double y1, double x2, double y2)
{
    const SurfaceSettings& s = settings();
    const bool horizontal = y1 == y2;
    if (horizontal)
        paintSpan(true, x1, x2, y1, rgbOf(s.foreColor), penWidth(s), isDotted(s));
    else
        paintSpan(false, y1, y2, x1, rgbOf(s.foreColor), penWidth(s), isDotted(s));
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
    const int phase = static_cast<int>(std::fmod(std::fmod(along->first - start, period) + period, period));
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

void RasterSurface::paintSlanted(float x1, float y1, float x2, float y2)
{
    const SurfaceSettings& s = settings();
    const int width = penWidth(s);
    const raster::Bounds bounds =
        raster::Bounds{0, 0, static_cast<double>(image_.width()), static_cast<double>(image_.height())}
            .expanded(width + 2.0);
    const raster::Point a{toDeviceX(x1), toDeviceY(y1)};
    const raster::Point b{toDeviceX(x2), toDeviceY(y2)};
    QPointF from;
    QPointF to;
    if (std::max({std::fabs(a.x), std::fabs(a.y), std::fabs(b.x), std::fabs(b.y)}) <= FarPixels) {
        const auto part = raster::clipSegment(a, b, bounds);
        if (!part)
            return;
        double t0 = part->t0;
        if (isDotted(s) && t0 > 0) {
            // Start a whole number of dot periods before the cut, so the
            // dots stay where the whole segment puts them.
            const double length = std::hypot(b.x - a.x, b.y - a.y);
            const double period = DotsPerPeriod * width;
            t0 = std::floor(t0 * length / period) * period / length;
        }
        from = QPointF(a.x + (b.x - a.x) * t0, a.y + (b.y - a.y) * t0);
        to = QPointF(a.x + (b.x - a.x) * part->t1, a.y + (b.y - a.y) * part->t1);
    } else {
        // Too far out for doubles to place the cut; the dots of such a
        // segment start wherever it enters.
        using raster::WideReal;
        const auto wide = [this](float x, float y) {
            const WideReal scale = WideReal(devicePixelRatio_) / WideReal(TwipsPerPixel);
            return raster::WidePoint<WideReal>{(WideReal(x) - WideReal(frame().left)) * scale,
                                               (WideReal(y) - WideReal(frame().top)) * scale};
        };
        const auto cut = raster::cutSegment(wide(x1, y1), wide(x2, y2), bounds);
        if (!cut)
            return;
        from = QPointF(static_cast<double>(cut->first.x), static_cast<double>(cut->first.y));
        to = QPointF(static_cast<double>(cut->second.x), static_cast<double>(cut->second.y));
    }
    {
        DevicePainter painter(*this);
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(penFor(s, width, Qt::RoundCap));
        painter->drawLine(QLineF(from, to));
    }
    changed();
}

void RasterSurface::drawBox(float x1, float y1, float x2, float y2)
{
    const double ax = toDeviceX(x1);
    const double ay = toDeviceY(y1);
    const double bx = toDeviceX(x2);
    const double by = toDeviceY(y2);
    if (!allFinite(ax, ay, bx, by))
        return;
    const double left = std::min(ax, bx);
    const double right = std::max(ax, bx);
    const double top = std::min(ay, by);
    const double bottom = std::max(ay, by);

    const SurfaceSettings& s = settings();
    if (isFilled(s)) {
        const auto columns = raster::pixelSpan(left, right, image_.width());
        const auto rows = raster::pixelSpan(top, bottom, image_.height());
        if (columns && rows) {
            const QRgb color = rgbOf(s.fillColor);
            for (int y = rows->first; y <= rows->last; ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
                std::fill(line + columns->first, line + columns->last + 1, color);
            }
            changed();
        }
    }
    const QRgb pen = rgbOf(s.foreColor);
    const int width = penWidth(s);
    const bool dotted = isDotted(s);
    paintSpan(true, left, right, top, pen, width, dotted);
    paintSpan(false, top, bottom, right, pen, width, dotted);
    paintSpan(true, right, left, bottom, pen, width, dotted);
    paintSpan(false, bottom, top, left, pen, width, dotted);
}

void RasterSurface::drawCircle(float x, float y, float r)
{
    const double cx = toDeviceX(x);
    const double cy = toDeviceY(y);
    const double radius = std::fabs(toDeviceLength(r));
    if (!allFinite(cx, cy, radius))
        return;
    paintCircle(cx, cy, radius);
}

void RasterSurface::paintCircle(double cx, double cy, double radius)
{
    const double reach = radius + penWidth(settings()) / 2.0 + 2;
    if (cx + reach < 0 || cx - reach > image_.width() || cy + reach < 0 ||
        cy - reach > image_.height())
        return;
    const double painterLimit =
        std::max(PainterRadiusLimit, 4.0 * (image_.width() + image_.height()));
    if (radius > painterLimit) {
        paintLargeCircle(cx, cy, radius);
        return;
    }
    // Within reach of the image, so the pixel indices are small.
    paintSmallCircle(static_cast<int>(std::floor(cx)), static_cast<int>(std::floor(cy)), radius);
}

void RasterSurface::paintSmallCircle(int px, int py, double radius)
{
    const SurfaceSettings& s = settings();
    if (circleMode_ == CircleMode::Stamped && radius + penWidth(s) <= StampLimit) {
        const int margin = static_cast<int>(std::ceil(radius)) + penWidth(s) + 2;
        const QRect square(QPoint(-margin, -margin), QPoint(margin, margin));
        const QRect window = square & QRect(-px, -py, image_.width(), image_.height());
        if (window.isEmpty())
            return;  // nothing of it can land on the image
        const Stamp& stamp = stampFor({circleLook(s), radius, window});
        if (stamp.exact) {
            drawStamp(stamp, px, py);
            return;
        }
    }
    {
        DevicePainter painter(*this);
        paintCircleAt(*painter, s, radius, px, py);
    }
    changed();
}

std::size_t RasterSurface::StampKeyHash::operator()(const StampKey& key) const
{
    const SurfaceSettings& look = key.look;
    std::size_t hash = std::hash<double>{}(key.radius);
    for (const int value : {int(look.foreColor.r), int(look.foreColor.g), int(look.foreColor.b),
                            int(look.drawStyle), int(look.drawWidth), int(look.fillStyle),
                            int(look.fillColor.r), int(look.fillColor.g), int(look.fillColor.b),
                            key.window.left(), key.window.top(), key.window.right(),
                            key.window.bottom()})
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

    // Drawn on a canvas that ends where the image ends, with the very
    // painter call the plain path makes.
    auto stamp = std::make_unique<Stamp>();
    stamp->key = key;
    const QRect& window = key.window;
    QImage canvas(window.size(), QImage::Format_ARGB32);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        paintCircleAt(painter, key.look, key.radius, -window.left(), -window.top());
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
    if (stamp.dots.empty())
        return;
    // The stamp's window keeps every dot on the image.
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    for (const Stamp::Dot& dot : stamp.dots)
        reinterpret_cast<QRgb*>(bits + (py + dot.dy) * stride)[px + dot.dx] = dot.color;
    changed();
    lastStamp_ = {&stamp, px, py};
}

// A circle far larger than the image: only a short, nearly straight arc can
// cross it, so the arc near the image is cut out as a polygon and handed to
// the painter instead of the whole circle with its far-off coordinates.
void RasterSurface::paintLargeCircle(double cx, double cy, double radius)
{
    const SurfaceSettings& s = settings();
    const double width = std::min<double>(penWidth(s), LargeCirclePenLimit);
    const double w = image_.width();
    const double h = image_.height();
    // Distances from the centre to the nearest and the farthest image point.
    const double nearX = std::clamp(cx, 0.0, w) - cx;
    const double nearY = std::clamp(cy, 0.0, h) - cy;
    const double farX = std::max(std::fabs(cx), std::fabs(cx - w));
    const double farY = std::max(std::fabs(cy), std::fabs(cy - h));
    const double nearest = std::hypot(nearX, nearY);
    const double farthest = std::hypot(farX, farY);
    const double halfPen = width / 2 + 1;
    if (nearest > radius + halfPen)
        return;  // the image lies wholly outside the circle and its outline
    if (farthest < radius - halfPen) {
        // The image lies wholly inside the circle.
        if (isFilled(s))
            fillImage(rgbOf(s.fillColor));
        return;
    }

    const raster::Bounds bounds = raster::Bounds{0, 0, w, h}.expanded(halfPen + 1);
    if (cx >= bounds.left && cx <= bounds.right && cy >= bounds.top && cy <= bounds.bottom)
        return;  // cannot happen at this size; the cut needs the centre outside
    const raster::CircleCut cut = raster::cutLargeCircle({cx, cy}, radius, bounds);
    {
        DevicePainter painter(*this);
        painter->setRenderHint(QPainter::Antialiasing, false);
        if (isFilled(s) && cut.disc.size() >= 3) {
            QPolygonF disc;
            for (const raster::Point& p : cut.disc)
                disc << toQt(p);
            painter->setPen(Qt::NoPen);
            painter->setBrush(brushFor(s));
            painter->drawPolygon(disc);
        }
        painter->setPen(penFor(s, width, Qt::FlatCap));
        painter->setBrush(Qt::NoBrush);
        for (const auto& piece : cut.outline) {
            QPolygonF line;
            for (const raster::Point& p : piece)
                line << toQt(p);
            painter->drawPolyline(line);
        }
    }
    changed();
}

void RasterSurface::fillImage(QRgb color)
{
    image_.fill(color);
    changed();
}
