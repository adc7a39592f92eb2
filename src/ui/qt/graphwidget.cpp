#include "ui/qt/graphwidget.h"

#include <QPaintEvent>
#include <QPainter>

GraphWidget::GraphWidget(QSize innerSize, QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setLineWidth(BorderWidth);
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    surface_ = std::make_unique<RasterSurface>(innerSize, devicePixelRatioF());
    surface_->onChanged([this] { update(contentsRect()); });
    surface_->onRefresh([this] { repaint(contentsRect()); });
}

GraphWidget::~GraphWidget() = default;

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
    painter.drawImage(contentsRect().topLeft(), surface_->image());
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
