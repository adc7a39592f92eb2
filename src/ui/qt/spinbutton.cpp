// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/spinbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Lets assistive tools step a spin button through the standard increase and
// decrease actions.
class AccessibleSpinButton : public QAccessibleWidget {
public:
    explicit AccessibleSpinButton(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox) {}

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        auto* spin = static_cast<SpinButton*>(widget());
        if (name == increaseAction())
            spin->press(SpinButton::Part::Up);
        else if (name == decreaseAction())
            spin->press(SpinButton::Part::Down);
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("SpinButton") && object && object->isWidgetType())
        return new AccessibleSpinButton(static_cast<SpinButton*>(object));
    return nullptr;
}

void installAccessibleFactory()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(accessibleFactory);
        installed = true;
    }
}

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    repeatTimer_.setSingleShot(false);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
}

SpinButton::SpinButton(Qt::Orientation orientation, Scheme scheme, QWidget* parent)
    : SpinButton(parent)
{
    orientation_ = orientation;
    scheme_ = scheme;
}

void SpinButton::setOrientation(Qt::Orientation orientation)
{
    orientation_ = orientation;
    updateGeometry();
    update();
}

void SpinButton::setScheme(Scheme scheme)
{
    scheme_ = scheme;
    update();
}

QSize SpinButton::sizeHint() const
{
    return orientation_ == Qt::Vertical ? QSize(15, 23) : QSize(31, 19);
}

QRect SpinButton::partRect(Part part) const
{
    const QRect all = rect();
    if (part == Part::None)
        return {};
    if (orientation_ == Qt::Vertical) {
        const int half = all.height() / 2;
        return part == Part::Up ? QRect(0, 0, all.width(), half)
                                : QRect(0, half, all.width(), all.height() - half);
    }
    const int half = all.width() / 2;
    return part == Part::Down ? QRect(0, 0, half, all.height())
                              : QRect(half, 0, all.width() - half, all.height());
}

QColor SpinButton::outlineColor() const
{
    return scheme_ == Scheme::Coefficient ? QColor(64, 64, 64) : palette().color(QPalette::Shadow);
}

QColor SpinButton::shadowColor() const
{
    return palette().color(scheme_ == Scheme::Coefficient ? QPalette::ButtonText : QPalette::Dark);
}

SpinButton::Part SpinButton::partAt(QPoint position) const
{
    if (partRect(Part::Up).contains(position))
        return Part::Up;
    if (partRect(Part::Down).contains(position))
        return Part::Down;
    return Part::None;
}

void SpinButton::press(Part part)
{
    if (part == Part::Up)
        emit upPressed();
    else if (part == Part::Down)
        emit downPressed();
}

void SpinButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    held_ = partAt(event->position().toPoint());
    heldInside_ = held_ != Part::None;
    if (held_ == Part::None)
        return;
    update();
    repeatTimer_.start(repeatDelay_);
    press(held_);
}

void SpinButton::mouseMoveEvent(QMouseEvent* event)
{
    if (held_ == Part::None)
        return;
    const bool inside = partRect(held_).contains(event->position().toPoint());
    if (inside != heldInside_) {
        heldInside_ = inside;
        update();
    }
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || held_ == Part::None)
        return;
    repeatTimer_.stop();
    held_ = Part::None;
    heldInside_ = false;
    update();
}

void SpinButton::repeat()
{
    repeatTimer_.setInterval(repeatInterval_);
    if (held_ != Part::None && heldInside_)
        press(held_);
}

void SpinButton::keyPressEvent(QKeyEvent* event)
{
    const bool vertical = orientation_ == Qt::Vertical;
    switch (event->key()) {
    case Qt::Key_Up:
        if (!vertical)
            break;
        press(Part::Up);
        return;
    case Qt::Key_Down:
        if (!vertical)
            break;
        press(Part::Down);
        return;
    case Qt::Key_Right:
        if (vertical)
            break;
        press(Part::Up);
        return;
    case Qt::Key_Left:
        if (vertical)
            break;
        press(Part::Down);
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void SpinButton::focusInEvent(QFocusEvent* event)
{
    update();
    QWidget::focusInEvent(event);
}

void SpinButton::focusOutEvent(QFocusEvent* event)
{
    update();
    QWidget::focusOutEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Button));
    paintPart(painter, Part::Up);
    paintPart(painter, Part::Down);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

void SpinButton::paintPart(QPainter& painter, Part part) const
{
    const QRect r = partRect(part);
    if (r.width() < 2 || r.height() < 2)
        return;
    const bool sunken = held_ == part && heldInside_;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = shadowColor();

    painter.setPen(outlineColor());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect inner = r.adjusted(1, 1, -2, -2);
    if (sunken) {
        painter.setPen(shadow);
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
    } else {
        painter.setPen(light);
        painter.drawLine(inner.topLeft(), inner.topRight());
        painter.drawLine(inner.topLeft(), inner.bottomLeft());
        painter.setPen(shadow);
        painter.drawLine(inner.bottomLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomRight());
    }

    // The arrow: a small triangle pointing away from the other half.
    const QPointF c = QRectF(r).center() + (sunken ? QPointF(0.5, 0.5) : QPointF(0, 0));
    const qreal size = std::max<qreal>(2, std::min(r.width(), r.height()) / 4.0);
    QPainterPath arrow;
    if (orientation_ == Qt::Vertical) {
        const qreal dir = part == Part::Up ? -1 : 1;
        arrow.moveTo(c.x() - size, c.y() - dir * size / 2);
        arrow.lineTo(c.x() + size, c.y() - dir * size / 2);
        arrow.lineTo(c.x(), c.y() + dir * size / 2);
    } else {
        const qreal dir = part == Part::Up ? 1 : -1;
        arrow.moveTo(c.x() - dir * size / 2, c.y() - size);
        arrow.lineTo(c.x() - dir * size / 2, c.y() + size);
        arrow.lineTo(c.x() + dir * size / 2, c.y());
    }
    arrow.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Dark));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawPath(arrow);
}
