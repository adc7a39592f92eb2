// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/spinbutton.h"

#include "model/numbertext.h"
#include "ui/qt/accessiblefactory.h"
#include "ui/qt/devicepixels.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

double boxNumber(const QLineEdit& box) { return readNumber(box.text().toStdString()); }

// Lets assistive tools step a spin button through the standard increase and
// decrease actions, and read the number of the box it steps as its value,
// with an increment of one unit of the box's last decimal place, so a screen
// reader writes the value to the box's decimals; its read-only text is the
// box's, for screen readers that speak the text rather than the value.
class AccessibleSpinButton : public QAccessibleWidget,
                             public QAccessibleValueInterface,
                             public QAccessibleTextInterface {
public:
    explicit AccessibleSpinButton(SpinButton* spin) : QAccessibleWidget(spin, QAccessible::SpinBox)
    {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && spin()->steppedBox())
            return static_cast<QAccessibleValueInterface*>(this);
        if (type == QAccessible::TextInterface && spin()->steppedBox())
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override
    {
        const QLineEdit* box = spin()->steppedBox();
        return box ? QVariant(boxNumber(*box)) : QVariant();
    }

    // The value is the box's; it is changed by pressing, not set.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return std::numeric_limits<double>::max(); }
    QVariant minimumValue() const override { return std::numeric_limits<double>::lowest(); }
    QVariant minimumStepSize() const override
    {
        return std::pow(10.0, -decimalPlaces(currentValue().toDouble()));
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString all = boxText();
        const int end = endOffset < 0 ? all.size() : endOffset;
        return all.mid(startOffset, end - startOffset);
    }
    int characterCount() const override { return boxText().size(); }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = offset;
        return {};
    }
    // No caret and no selection: the text is not edited here.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    int selectionCount() const override { return 0; }
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

    QStringList actionNames() const override
    {
        return QStringList{increaseAction(), decreaseAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override
    {
        SpinButton* spin = this->spin();
        if (name == increaseAction())
            spin->press(SpinButton::Part::Up);
        else if (name == decreaseAction())
            spin->press(SpinButton::Part::Down);
        else
            QAccessibleWidget::doAction(name);
    }

private:
    SpinButton* spin() const { return static_cast<SpinButton*>(widget()); }
    QString boxText() const
    {
        const QLineEdit* box = spin()->steppedBox();
        return box ? box->text() : QString();
    }
};

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("SpinButton") && object && object->isWidgetType())
        return new AccessibleSpinButton(static_cast<SpinButton*>(object));
    return nullptr;
}

}  // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent)
{
    installAccessibleFactory(accessibleFactory);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    repeatTimer_.setSingleShot(false);
    connect(&repeatTimer_, &QTimer::timeout, this, &SpinButton::repeat);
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
    const Halves halves = splitInHalves(all, orientation_);
    const bool first = (orientation_ == Qt::Vertical) == (part == Part::Up);
    return first ? halves.first : halves.second;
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
    else
        return;
    // After the press's handler, which has written the box.
    if (steppedBox_) {
        QAccessibleValueChangeEvent event(this, boxNumber(*steppedBox_));
        QAccessible::updateAccessibility(&event);
    }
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
    const DevicePixels device(painter);
    const QRect whole = device.toDevice(rect());
    device.fill(whole, palette().color(QPalette::Button));
    const Halves halves = splitInHalves(whole, orientation_);
    const int depth = arrowDepth(halves);
    paintPart(device, Part::Up, halves, depth);
    paintPart(device, Part::Down, halves, depth);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

// The arrow's depth in device pixels, from its tip to its base: a quarter of
// the smaller half's short side, so both arrows are the same and grow with
// the device pixel ratio.
int SpinButton::arrowDepth(const Halves& halves) const
{
    const bool vertical = orientation_ == Qt::Vertical;
    const auto along = [vertical](const QRect& r) { return vertical ? r.height() : r.width(); };
    const auto across = [vertical](const QRect& r) { return vertical ? r.width() : r.height(); };
    const int shortSide = std::min(
        {along(halves.first), along(halves.second), across(halves.first)});
    return std::max(MinimumArrowDepth, qRound(shortSide / 4.0));
}

void SpinButton::paintPart(const DevicePixels& device, Part part, const Halves& halves,
                           int depth) const
{
    // Vertical: up press above, down press below. Horizontal: down press
    // on the left, up press on the right.
    const bool first = (orientation_ == Qt::Vertical) == (part == Part::Up);
    const QRect r = first ? halves.first : halves.second;
    if (r.width() < 2 || r.height() < 2)
        return;
    const bool sunken = held_ == part && heldInside_;
    paintEdges(device, r, sunken);
    paintArrow(device, halves, first, depth, sunken);
}

void SpinButton::paintEdges(const DevicePixels& device, const QRect& r, bool sunken) const
{
    const int e = device.length(1);
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = shadowColor();
    const QColor outline = outlineColor();
    const QRect inner = r.adjusted(e, e, -e, -e);
    device.fillBevel(r, inner, outline, outline);
    const QRect face = inner.adjusted(e, e, -e, -e);
    if (sunken)
        device.fillBevel(inner, face, shadow, std::nullopt);
    else
        device.fillBevel(inner, face, light, shadow);
}

// The arrow, a triangle of rows one pixel deep, each two pixels wider than
// the one before it from a one-pixel tip, pointing away from the other half.
// Both arrows lie the same distance from the outer edge of their half, so
// one is the other mirrored, pixel for pixel.
void SpinButton::paintArrow(const DevicePixels& device, const Halves& halves, bool first, int depth,
                            bool sunken) const
{
    const bool vertical = orientation_ == Qt::Vertical;
    const QRect whole = halves.first.united(halves.second);
    const int alongStart = vertical ? whole.top() : whole.left();
    const int alongEnd = vertical ? whole.bottom() + 1 : whole.right() + 1;
    const int acrossStart = vertical ? whole.left() : whole.top();
    const int acrossLength = vertical ? whole.width() : whole.height();
    const int shorterHalf = vertical ? std::min(halves.first.height(), halves.second.height())
                                     : std::min(halves.first.width(), halves.second.width());

    const int gap = (shorterHalf - depth) / 2;
    const int tip = first ? alongStart + gap : alongEnd - 1 - gap;
    const int step = first ? 1 : -1;
    const int base = 2 * depth - 1;
    const int baseStart = acrossStart + (acrossLength - base) / 2;
    const int shift = sunken ? device.length(1) : 0;
    const QColor color = palette().color(isEnabled() ? QPalette::ButtonText : QPalette::Dark);
    for (int row = 0; row < depth; ++row) {
        const int along = tip + step * row;
        const int start = baseStart + depth - 1 - row;
        const int width = 2 * row + 1;
        const QRect line = vertical ? QRect(start, along, width, 1) : QRect(along, start, 1, width);
        device.fill(line.translated(shift, shift), color);
    }
}
