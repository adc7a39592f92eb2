// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/graphwidget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

namespace {

const char* const CopyCaption = "グラフをコピー";

// The plot is a picture to assistive tools, not a frame they pass over.
QAccessibleInterface* accessibleGraph(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphWidget") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    return nullptr;
}

void installAccessibleFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleGraph);
        installed = true;
    }
}

}  // namespace

GraphWidget::GraphWidget(QWidget* parent)
    : QFrame(parent), copyAction_(new QAction(QString::fromUtf8(CopyCaption), this))
{
    installAccessibleFactory();
    setAttribute(Qt::WA_StaticContents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);

    // The action is the widget's own, so its keys work only while the plot
    // has the focus; a text box keeps Ctrl+C for its text.
    copyAction_->setObjectName(QStringLiteral("copyGraphAction"));
    copyAction_->setShortcuts(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, &GraphWidget::copyToClipboard);
    addAction(copyAction_);
}

GraphWidget::~GraphWidget() = default;

RasterSurface& GraphWidget::surface()
{
    if (!surface_) {
        surface_ = std::make_unique<RasterSurface>(contentsRect().size(), devicePixelRatioF());
        surface_->onChanged([this] { update(contentsRect()); });
        surface_->onRefresh([this] {
            repaint(contentsRect());
            emit refreshed();
        });
    }
    return *surface_;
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

void GraphWidget::copyToClipboard()
{
    // The clipboard shares the image; the surface's next drawing detaches
    // its own copy, so the clipboard keeps the picture of this moment.
    QGuiApplication::clipboard()->setImage(surface().image());
}

void GraphWidget::contextMenuEvent(QContextMenuEvent* event)
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(copyAction_);
    menu->popup(event->globalPos());
    event->accept();
}
