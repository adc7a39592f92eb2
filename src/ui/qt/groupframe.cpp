// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/groupframe.h"

#include "ui/qt/devicepixels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <utility>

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
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor lit = palette().color(QPalette::Light);

    // Along the top, left and right of the caption's gap.
    for (const auto& [row, colour] :
         {std::pair{all.top(), shadow}, std::pair{all.top() + e, lit}}) {
        const int start = row == all.top() ? all.left() : all.left() + e;
        const int end = row == all.top() ? all.right() + 1 - e : all.right() + 1 - 2 * e;
        device.fill(QRect(start, row, gap.left() - start, e), colour);
        device.fill(QRect(gap.right() + 1, row, end - gap.right() - 1, e), colour);
    }
    // The left edge, shadowed outside and lit inside.
    device.fill(QRect(all.left(), all.top(), e, all.height() - e), shadow);
    device.fill(QRect(all.left() + e, all.top() + e, e, all.height() - 3 * e), lit);
    // The bottom and right edges, shadowed inside and lit outside.
    device.fill(QRect(all.left() + e, all.bottom() + 1 - 2 * e, all.width() - 2 * e, e), shadow);
    device.fill(QRect(all.right() + 1 - 2 * e, all.top() + e, e, all.height() - 2 * e), shadow);
    device.fill(QRect(all.left(), all.bottom() + 1 - e, all.width(), e), lit);
    device.fill(QRect(all.right() + 1 - e, all.top(), e, all.height()), lit);
}
