// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/graphwidget.h"

#include <QPaintEvent>
#include <QPainter>

GraphWidget::GraphWidget(QWidget* parent) : QFrame(parent)
{
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

GraphWidget::~GraphWidget() = default;

RasterSurface& GraphWidget::surface()
{
    if (!surface_) {
        surface_ = std::make_unique<RasterSurface>(contentsRect().size(), devicePixelRatioF());
        surface_->onChanged([this] { update(contentsRect()); });
        surface_->onRefresh([this] { repaint(contentsRect()); });
    }
    return *surface_;
}

const RasterSurface& GraphWidget::surface() const
{
    // Making the surface on first use changes no state anyone has seen.
    return const_cast<GraphWidget*>(this)->surface();
}

void GraphWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!contentsRect().contains(event->rect())) {
        drawFrame(&painter);
        // With the keyboard focus the outer edge of the border takes the
        // highlight colour; the drawing area itself is never painted over.
        if (hasFocus()) {
            painter.setPen(palette().color(QPalette::Highlight));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    }
    painter.drawImage(contentsRect().topLeft(), surface().image());
}

void GraphWidget::focusInEvent(QFocusEvent* event)
{
    update();
    QFrame::focusInEvent(event);
}

void GraphWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    QFrame::focusOutEvent(event);
}
