#include "ui/qt/appicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <vector>

namespace {

// The picture is laid out on a 32 × 32 grid and scaled to the size asked
// for. Boxes and axes are snapped to whole pixels so that they stay crisp at
// every size; only the parabolas are antialiased.
constexpr double kGrid = 32.0;
constexpr double kPlotLeft = 1, kPlotRight = 29;    // outline, outer edges
constexpr double kShadowOffset = 2;                 // shadow to right and bottom
constexpr double kAxisX = 15, kAxisY = 17;          // left / top edge of each axis
constexpr double kCurveK = 0.38;                    // y = k · x², in grid units

// The vertices: the cyan parabola's sits on the vertical axis below the
// horizontal one, the blue one is the same curve moved left and up.
constexpr double kCyanVertexY = 23.5;
constexpr double kBlueShiftX = -6.0, kBlueShiftY = -8.5;

const QColor kShadow(192, 192, 192);
const QColor kOutline(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kAxis(255, 0, 0);
const QColor kCyan(0, 255, 255);
const QColor kBlue(0, 0, 255);

// An upward-opening parabola with its vertex at (vx, vy), in pixels, over
// the horizontal extent of `clip`; the painter clips it to the plot.
QPainterPath parabola(double vx, double vy, double k, const QRectF &clip)
{
    QPainterPath path;
    // Far enough on each side to leave the plot through its top edge.
    const double reach = std::sqrt(std::max(0.0, vy - clip.top() + 2.0) / k);
    const double x0 = vx - reach, x1 = vx + reach;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i) {
        const double x = x0 + (x1 - x0) * i / steps;
        const QPointF p(x, vy - k * (x - vx) * (x - vx));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    return path;
}

QImage greyed(const QImage &image)
{
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int g = 128 + qGray(line[x]) / 2;
            line[x] = qRgba(g, g, g, qAlpha(line[x]) / 2);
        }
    }
    return out;
}

// The sizes a window manager or a theme usually asks for; any other size is
// rendered on request as well.
constexpr int kOfferedSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The icon at each offered size, rendered on a thread of its own. The
// window system asks for every offered size as soon as the window is shown;
// begun when the icon is made, the rendering overlaps the building of the
// window instead of delaying its first appearance.
using Prerendered = std::shared_future<std::vector<QImage>>;

Prerendered prerender()
{
    return std::async(std::launch::async, [] {
               std::vector<QImage> images;
               for (int side : kOfferedSides)
                   images.push_back(renderAppIcon(side));
               return images;
           })
        .share();
}

// Renders the icon afresh at whatever size a view or the desktop asks for,
// so it never has to be scaled from a fixed bitmap.
class AppIconEngine final : public QIconEngine {
public:
    explicit AppIconEngine(Prerendered prerendered) : prerendered_(std::move(prerendered)) {}
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = render(rect.size() * dpr, mode);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect, pm);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        return render(size, mode);
    }

    // QIcon asks with the size already in device pixels and sets the
    // pixmap's device pixel ratio itself.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State, qreal) override
    {
        return render(size, mode);
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(size.width(), size.height());
        return QSize(side, side);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (int side : kOfferedSides)
            sizes.append(QSize(side, side));
        return sizes;
    }

    QString key() const override { return QStringLiteral("QuadraticGraphIcon"); }
    QIconEngine *clone() const override { return new AppIconEngine(prerendered_); }
    bool isNull() override { return false; }

private:
    // A square pixmap of the smaller side of `size`, in device pixels.
    QPixmap render(const QSize &size, QIcon::Mode mode)
    {
        const int side = std::max(1, std::min(size.width(), size.height()));
        const auto key = std::make_pair(side, mode == QIcon::Disabled);
        auto it = cache_.find(key);
        if (it == cache_.end()) {
            const QImage image = imageOfSide(side);
            it = cache_.emplace(key, QPixmap::fromImage(mode == QIcon::Disabled ? greyed(image) : image)).first;
        }
        return it->second;
    }

    // An offered size comes from the rendering thread, waiting for it if it
    // is not done yet; any other is rendered here.
    QImage imageOfSide(int side) const
    {
        const auto offered = std::find(std::begin(kOfferedSides), std::end(kOfferedSides), side);
        if (offered == std::end(kOfferedSides) || !prerendered_.valid())
            return renderAppIcon(side);
        return prerendered_.get()[offered - std::begin(kOfferedSides)];
    }

    Prerendered prerendered_;
    std::map<std::pair<int, bool>, QPixmap> cache_;
};

} // namespace

QImage renderAppIcon(int size)
{
    size = std::max(size, 1);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    const double s = size / kGrid;
    auto px = [s](double u) { return static_cast<int>(std::lround(u * s)); };
    const int line = std::max(1, px(1));

    QPainter painter(&image);

    // The shadow first, then the plot's outline and paper over it, so the
    // shadow shows only along the right and bottom edges.
    const int shadow = std::max(1, px(kShadowOffset));
    const QRect outer(QPoint(px(kPlotLeft), px(kPlotLeft)),
                      QPoint(px(kPlotRight) - 1, px(kPlotRight) - 1));
    painter.fillRect(outer.translated(shadow, shadow), kShadow);
    painter.fillRect(outer, kOutline);
    const QRect paper = outer.adjusted(line, line, -line, -line);
    painter.fillRect(paper, kPaper);

    painter.setClipRect(paper);
    painter.fillRect(QRect(px(kAxisX), paper.top(), line, paper.height()), kAxis);
    painter.fillRect(QRect(paper.left(), px(kAxisY), paper.width(), line), kAxis);

    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    const double curveWidth = std::max(1.0, 1.25 * s);
    const QRectF clip(paper);
    // The cyan vertex lies on the centre line of the vertical axis as drawn.
    const double cyanX = px(kAxisX) + line / 2.0, cyanY = kCyanVertexY * s;
    painter.setPen(QPen(kCyan, curveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(parabola(cyanX, cyanY, kCurveK / s, clip));
    painter.setPen(QPen(kBlue, curveWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(parabola(cyanX + kBlueShiftX * s, cyanY + kBlueShiftY * s, kCurveK / s, clip));
    painter.end();
    return image;
}

QIcon appIcon() { return QIcon(new AppIconEngine(prerender())); }
