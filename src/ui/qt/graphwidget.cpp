// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/graphwidget.h"

#include "ui/qt/accessiblefactory.h"
#include "ui/qt/devicepixels.h"
#include "ui/qt/graphaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {

const char* const CopyCaption = "グラフをコピー";
// Each of the border's two lines is one device-independent pixel wide.
constexpr int BorderLine = 1;
// The trace point's ring, in device-independent pixels: larger than the
// markers of the extremes, so a marker inside it stays in sight.
constexpr int RingRadius = 9;
constexpr int RingWidth = 3;
const QColor RingColor(255, 128, 0);

// The plot is a picture to assistive tools, not a frame they pass over.
QAccessibleInterface* accessibleGraph(const QString& className, QObject* object)
{
    if (className == QLatin1String("GraphWidget") && object && object->isWidgetType())
        return new GraphAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

GraphWidget::GraphWidget(QWidget* parent)
    : QFrame(parent), copyAction_(new QAction(QString::fromUtf8(CopyCaption), this))
{
    installAccessibleFactory(accessibleGraph);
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
        surface_->onRepaint([this] { repaint(contentsRect()); });
    }
    return *surface_;
}

// Border and image are laid out in whole device pixels, so that together
// they cover every device pixel of the widget at any ratio. (Qt's sunken
// panel draws each of its lines one device pixel wide whatever the ratio,
// which left the rest of a border two device-independent pixels wide
// unpainted, and the image did not always reach the border's rounded
// inner edge.)
void GraphWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const DevicePixels device(painter);
    const QImage& image = surface().image();
    const QRect area = drawingArea(device, image);
    if (!contentsRect().contains(event->rect()))
        paintBorder(device, area);
    device.drawImage(area, image);
    paintRing(device, area);
}

// The contents rectangle in device pixels, its edges rounded. The image,
// its size rounded up, covers it; should a rounding error in the ratio make
// the rectangle a pixel larger, the border takes that pixel.
QRect GraphWidget::drawingArea(const DevicePixels& device, const QImage& image) const
{
    const QRect area = device.toDevice(contentsRect());
    return area.intersected(QRect(area.topLeft(), image.size()));
}

// The sunken border around the drawing area: the outer line dark along the
// top and left and light along the bottom and right, the inner one in the
// shadow and midlight colors. With the keyboard focus the outer line takes
// the highlight color; the drawing area itself is never painted over.
void GraphWidget::paintBorder(const DevicePixels& device, const QRect& area) const
{
    const QPalette& p = palette();
    const QRect whole = device.toDevice(rect());
    const QRect innerLine = device.toDevice(
        rect().adjusted(BorderLine, BorderLine, -BorderLine, -BorderLine));
    const QColor highlight = p.color(QPalette::Highlight);
    device.fillBevel(whole, innerLine, hasFocus() ? highlight : p.color(QPalette::Dark),
                     hasFocus() ? highlight : p.color(QPalette::Light));
    device.fillBevel(innerLine, area, p.color(QPalette::Shadow), p.color(QPalette::Midlight));
}

// The ring about the device pixel of the image that the point falls in, the
// pixel the plot would draw it in.
void GraphWidget::paintRing(const DevicePixels& device, const QRect& area) const
{
    if (!ring_)
        return;
    const RasterSurface& surface = *surface_;
    const raster::DeviceMapping mapping(surface.frame(), surface.image().devicePixelRatio());
    const raster::Point p = mapping.toDevice(Surface::toFloatSaturating(ring_->x),
                                             Surface::toFloatSaturating(ring_->y));
    if (!raster::isFinite(p) || std::abs(p.x) > area.width() * 2.0
        || std::abs(p.y) > area.height() * 2.0)
        return;
    const QPoint center = area.topLeft()
                          + QPoint(static_cast<int>(std::floor(p.x)),
                                   static_cast<int>(std::floor(p.y)));
    device.fillRing(center, device.length(RingRadius), device.length(RingWidth), RingColor, area);
}

void GraphWidget::setRing(std::optional<SurfacePoint> at)
{
    ring_ = at;
    update(contentsRect());
}

void GraphWidget::announce(const QString& text)
{
    if (!QAccessible::isActive())
        return;
    if (auto* graph = dynamic_cast<GraphAccessible*>(QAccessible::queryAccessibleInterface(this)))
        graph->announce(text);
}

void GraphWidget::focusInEvent(QFocusEvent* event)
{
    update();
    QFrame::focusInEvent(event);
}

void GraphWidget::focusOutEvent(QFocusEvent* event)
{
    update();
    if (QAccessible::isActive())
        if (auto* graph = dynamic_cast<GraphAccessible*>(
                QAccessible::queryAccessibleInterface(this)))
            graph->forget();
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
    popUpMenu(event->globalPos(), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

// Shift+F10 is the desktop's other key for a context menu; Qt turns only
// the Menu key into a context menu event.
void GraphWidget::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F10
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
        popUpMenu(mapToGlobal(contentsRect().center()), true);
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

void GraphWidget::popUpMenu(QPoint at, bool fromKeyboard)
{
    if (!menu_) {
        menu_ = new QMenu(this);
        menu_->setObjectName(QStringLiteral("plotMenu"));
    }
    if (menu_->actions() != actions()) {
        menu_->clear();
        menu_->addActions(actions());
    }
    menu_->popup(at);
    if (fromKeyboard && !menu_->actions().isEmpty())
        menu_->setActiveAction(menu_->actions().constFirst());
}

QMenu* GraphWidget::openMenu() const { return menu_ && menu_->isVisible() ? menu_ : nullptr; }
