// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class DevicePixels;
struct Halves;
class QLineEdit;

// A spin button: two arrow buttons in one control, an up press and a down
// press. Vertical: the upper arrow gives the up press, the lower the down
// press. Horizontal: the right arrow gives the up press, the left the down
// press. A held arrow repeats its press every autoRepeatInterval ms (after a
// first pause of autoRepeatDelay ms) while the pointer stays on it. With the
// keyboard focus, Up/Down (horizontal: Right/Left) give the presses.
//
// Colors: the face, light edge and arrows are the palette's button colors.
// The outline and the shadow edge depend on the scheme: Standard takes the
// window-frame color (QPalette::Shadow) for the outline and the button
// shadow (QPalette::Dark) for the shadow; Coefficient takes dark gray
// (64, 64, 64) for the outline and the button-text color for the shadow.
//
// Edges and arrows are drawn in whole device pixels, so at every device pixel
// ratio the two arrows have the same size and shape, one the other mirrored.
//
// Orientation and scheme are properties, so a form sets them; a spin button
// made without them is vertical in the standard colors.
//
// To assistive tools it is a spin box with the increase and decrease
// actions. Given the box it steps, its accessible value is that box's number,
// to the box's last decimal place, its accessible text the box's text, and
// each press raises a value change once the press has been handled, so a
// screen reader speaks the new number.
class SpinButton : public QWidget {
    Q_OBJECT
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
    Q_PROPERTY(Scheme scheme READ scheme WRITE setScheme)
public:
    enum class Scheme { Standard, Coefficient };
    Q_ENUM(Scheme)
    enum class Part { None, Up, Down };

    static constexpr int DefaultRepeatDelay = 300;
    static constexpr int DefaultRepeatInterval = 50;

    explicit SpinButton(QWidget* parent = nullptr);

    Qt::Orientation orientation() const { return orientation_; }
    void setOrientation(Qt::Orientation orientation);
    Scheme scheme() const { return scheme_; }
    void setScheme(Scheme scheme);

    void setAutoRepeatDelay(int ms) { repeatDelay_ = ms; }
    void setAutoRepeatInterval(int ms) { repeatInterval_ = ms; }

    // The area of each arrow, in widget coordinates.
    QRect partRect(Part part) const;

    // A press as the user gives it, for the keyboard and assistive tools.
    void press(Part part);

    // The box whose number the presses step, or none.
    void setSteppedBox(QLineEdit* box) { steppedBox_ = box; }
    QLineEdit* steppedBox() const { return steppedBox_; }

    QSize sizeHint() const override;

signals:
    void upPressed();
    void downPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QColor outlineColor() const;
    QColor shadowColor() const;
    Part partAt(QPoint position) const;
    void repeat();

    static constexpr int MinimumArrowDepth = 2;
    int arrowDepth(const Halves& halves) const;
    void paintPart(const DevicePixels& device, Part part, const Halves& halves, int depth) const;
    void paintEdges(const DevicePixels& device, const QRect& r, bool sunken) const;
    void paintArrow(const DevicePixels& device, const Halves& halves, bool first, int depth,
                    bool sunken) const;

    Qt::Orientation orientation_ = Qt::Vertical;
    Scheme scheme_ = Scheme::Standard;
    Part held_ = Part::None;   // the arrow the pointer holds down
    bool heldInside_ = false;  // the pointer is still on it
    int repeatDelay_ = DefaultRepeatDelay;
    int repeatInterval_ = DefaultRepeatInterval;
    QTimer repeatTimer_;
    QPointer<QLineEdit> steppedBox_;
};
