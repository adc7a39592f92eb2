// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/groupframe.h"

#include "ui/qt/devicepixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

GroupFrame::GroupFrame(QWidget* parent) : QGroupBox(parent) {}

QRect GroupFrame::captionRect() const
{
    const QFontMetrics metrics(font());
    return QRect(CaptionIndent, 0, metrics.horizontalAdvance(title()), metrics.height());
}

void GroupFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintEtchedLine(DevicePixels(painter));
    style()->drawItemText(&painter, captionRect(),
                          Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

// Two lines side by side, as if cut into the window: a shadowed one and a
// lit one, the lit one inside along the top and left edges and outside
// along the bottom and right ones.
void GroupFrame::paintEtchedLine(const DevicePixels& device) const
{
    const QRect caption = captionRect();
    const int lineTop = caption.height() / 2;
    const QRect all = device.toDevice(rect().adjusted(0, lineTop, 0, 0));
    const QRect gap = device.toDevice(caption.adjusted(-CaptionGap, 0, CaptionGap, 0));
    const int e = device.length(1);
    const QRect middle = all.adjusted(e, e, -e, -e);
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor lit = palette().color(QPalette::Light);
    device.fillBevel(all, middle, shadow, lit, gap);
    device.fillBevel(middle, middle.adjusted(e, e, -e, -e), lit, shadow, gap);
}
