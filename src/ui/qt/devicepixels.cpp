// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/devicepixels.h"

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSize>

#include <algorithm>
#include <cmath>

DevicePixels::DevicePixels(QPainter& painter)
    : painter_(painter),
      toDevice_(painter.deviceTransform()),
      fromDevice_(toDevice_.inverted()),
      ratio_(std::abs(toDevice_.m11()))
{}

QRect DevicePixels::toDevice(const QRect& logical) const
{
    const QRectF exact = toDevice_.mapRect(QRectF(logical));
    const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
    const QPoint end(qRound(exact.right()), qRound(exact.bottom()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

int DevicePixels::length(int logical) const
{
    if (logical <= 0)
        return 0;
    return std::max(1, qRound(logical * ratio_));
}

void DevicePixels::fill(const QRect& device, const QColor& color) const
{
    if (device.isEmpty())
        return;
    // Mapped back, the rectangle's edges fall on device pixel edges, and
    // unsmoothed filling covers exactly the pixels whose centers lie inside.
    const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(fromDevice_.mapRect(QRectF(device)), color);
    painter_.setRenderHint(QPainter::Antialiasing, smooth);
}

void DevicePixels::fillBevel(const QRect& outside, const QRect& inside, const QColor& topLeft,
                             const std::optional<QColor>& bottomRight, const QRect& spared) const
{
    // Without a bottom and right side, the top and left run to the far edges.
    const int topEnd = bottomRight ? inside.right() + 1 : outside.right() + 1;
    const int leftEnd = bottomRight ? inside.bottom() + 1 : outside.bottom() + 1;
    fillSparing(QRect(outside.left(), outside.top(), topEnd - outside.left(),
                      inside.top() - outside.top()),
                topLeft, spared);
    fillSparing(QRect(outside.left(), inside.top(), inside.left() - outside.left(),
                      leftEnd - inside.top()),
                topLeft, spared);
    if (!bottomRight)
        return;
    fillSparing(QRect(outside.left(), inside.bottom() + 1, outside.width(),
                      outside.bottom() - inside.bottom()),
                *bottomRight, spared);
    fillSparing(QRect(inside.right() + 1, outside.top(), outside.right() - inside.right(),
                      inside.bottom() + 1 - outside.top()),
                *bottomRight, spared);
}

void DevicePixels::fillSparing(const QRect& device, const QColor& color, const QRect& spared) const
{
    for (const QRect& part : QRegion(device).subtracted(QRegion(spared)))
        fill(part, color);
}

void DevicePixels::fillRing(QPoint center, int radius, int width, const QColor& color,
                            const QRect& clip) const
{
    const int outer = radius * radius;
    const int inner = std::max(0, radius - width);
    const auto lit = [&](int dx, int dy) {
        const int d = dx * dx + dy * dy;
        return d <= outer && d > inner * inner;
    };
    // Each row of the ring is one or two runs of pixels, left and right of
    // the hole.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius;) {
            if (!lit(dx, dy)) {
                ++dx;
                continue;
            }
            const int start = dx;
            while (dx <= radius && lit(dx, dy))
                ++dx;
            fill(QRect(center.x() + start, center.y() + dy, dx - start, 1).intersected(clip),
                 color);
        }
}

void DevicePixels::drawImage(const QRect& device, const QImage& image) const
{
    if (device.isEmpty())
        return;
    // In device coordinates the copy is a plain blit, with no scaling that
    // could round a row or a column away.
    painter_.save();
    painter_.setWorldTransform(fromDevice_ * painter_.worldTransform());
    painter_.drawImage(QRectF(device), image, QRectF(QPointF(0, 0), QSizeF(device.size())));
    painter_.restore();
}

Halves splitInHalves(const QRect& whole, Qt::Orientation orientation)
{
    if (orientation == Qt::Vertical) {
        const int half = whole.height() / 2;
        return {QRect(whole.left(), whole.top(), whole.width(), half),
                QRect(whole.left(), whole.top() + half, whole.width(), whole.height() - half)};
    }
    const int half = whole.width() / 2;
    return {QRect(whole.left(), whole.top(), half, whole.height()),
            QRect(whole.left() + half, whole.top(), whole.width() - half, whole.height())};
}

namespace {

// The largest whole length in logical pixels that covers no more device
// pixels than the fewest an area told as logical can have.
int fitInDevicePixels(int logical, qreal ratio)
{
    // A hair below a whole number before rounding up or down keeps
    // products such as 682.5 × 1.5 from landing beside their exact value.
    constexpr qreal Tolerance = 1e-9;
    const qreal fewestDevicePixels = std::ceil((logical - 0.5) * ratio - Tolerance);
    return std::max(0, int(std::floor(fewestDevicePixels / ratio + Tolerance)));
}

}  // namespace

QSize fitInDevicePixels(const QSize& logical, qreal ratio)
{
    return QSize(fitInDevicePixels(logical.width(), ratio),
                 fitInDevicePixels(logical.height(), ratio));
}
