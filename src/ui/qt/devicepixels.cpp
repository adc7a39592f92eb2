// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/devicepixels.h"

#include <QImage>
#include <QPainter>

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

void DevicePixels::fill(const QRect& device, const QColor& colour) const
{
    if (device.isEmpty())
        return;
    // Mapped back, the rectangle's edges fall on device pixel edges, and
    // unsmoothed filling covers exactly the pixels whose centres lie inside.
    const bool smooth = painter_.testRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(fromDevice_.mapRect(QRectF(device)), colour);
    painter_.setRenderHint(QPainter::Antialiasing, smooth);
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
