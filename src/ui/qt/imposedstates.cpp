// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/imposedstates.h"

#include "ui/qt/devicepixels.h"
#include "ui/qt/x11windowhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ImposedStates::ImposedStates(QWidget* window, QSize designSize)
    : QObject(window),
      window_(window),
      designSize_(designSize),
      waylandPlatform_(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
{
    window_->installEventFilter(this);
}

bool ImposedStates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Show && state_ == State::Unshown && window_->windowHandle())
            startFollowing();
        else if (event->type() == QEvent::Resize || event->type() == QEvent::Move)
            windowGeometryChanged();
        return false;
    }
    // The platform's reports reach the window's QWindow as spontaneous
    // events, before the widget hears of them.
    if (event->type() == QEvent::WindowStateChange && event->spontaneous())
        follow(window_->windowHandle()->windowStates());
    else if (event->type() == QEvent::Resize && !waylandPlatform_)
        platformResized(static_cast<QResizeEvent*>(event)->size());
    return false;
}

// The window's QWindow exists from its first showing on, before the
// platform maps it.
void ImposedStates::startFollowing()
{
    state_ = State::Designed;
    window_->windowHandle()->installEventFilter(this);
    tellX11FixedWindow(*window_->windowHandle());
}

void ImposedStates::follow(Qt::WindowStates states)
{
    const bool imposed = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
    if (imposed && (state_ == State::Designed || state_ == State::Forced))
        takeImposed(states);
    else if (imposed && state_ == State::Restoring)
        state_ = State::Imposed;
    else if (!imposed && (state_ == State::Imposed || state_ == State::ShownAnew))
        restoreDesignSize();
    // A state can change the frame that Qt draws around the window, and with
    // it the buffer the window is painted into, which then holds only what
    // has been painted since. A repaint of the window alone leaves its
    // children's pixels in the buffer as they were, so each is repainted.
    window_->update();
    for (QWidget* child : window_->findChildren<QWidget*>())
        child->update();
}

// Under X11 the window manager has given the window its size. Qt's Wayland
// plugin has instead kept the fixed size against the compositor's and
// acknowledged the state.
void ImposedStates::takeImposed(Qt::WindowStates states)
{
    // In the new state before the window resizes, so that the resize is
    // not taken for one the desktop suggests to a floating window.
    state_ = State::Imposed;
    if (!waylandPlatform_)
        lift();
    else if (states.testFlag(Qt::WindowMaximized))
        showAnewMaximized(states);
    else
        takeWholeScreen();
}

// A maximised window must take the compositor's size exactly: Weston ends a
// client at its next commit otherwise, and lifting the fixed size would
// commit. So the window is taken off the screen and shown again, maximised
// from the start without a fixed size. Its first frame may still be painted
// at the window's size before the compositor's is applied, and mutter then
// shrinks the maximised window to that frame, at the screen's corner; a
// window the screen's size paints a frame no smaller than the compositor's
// size.
void ImposedStates::showAnewMaximized(Qt::WindowStates states)
{
    const QSize screen = screenInDevicePixels();
    state_ = State::ShownAnew;
    window_->hide();
    lift();
    window_->resize(screen);
    window_->setWindowState(states);
    window_->show();
}

// A full-screen window may be smaller than the screen, so here the window
// may lift its fixed size and take the whole screen, in whole device pixels:
// Weston ends a client whose full-screen surface is a device pixel larger
// than the screen.
void ImposedStates::takeWholeScreen()
{
    lift();
    window_->resize(screenInDevicePixels());
}

QSize ImposedStates::screenInDevicePixels() const
{
    const QScreen* screen = window_->screen();
    return fitInDevicePixels(screen->geometry().size(), screen->devicePixelRatio());
}

// Back in the normal state. An X11 window manager gives the window back the
// place and size it had, and may tell the new state before the new
// geometry: fixing the size then would resize the window where Qt still
// believes it to be, the screen's corner, and the window manager would move
// it there. So the size is fixed once the window has its geometry back, or
// its place alone: Openbox, told that the window cannot be resized, moves it
// back at the full screen's size, and grants the window's own request then.
void ImposedStates::restoreDesignSize()
{
    if (state_ == State::ShownAnew) {
        showAnewAtDesignSize();
    } else if (waylandPlatform_ || window_->size() == designSize_) {
        window_->setFixedSize(designSize_);
        state_ = State::Designed;
    } else {
        state_ = State::Restoring;
    }
}

// A Wayland window shown anew maximised has never floated on the
// compositor, which has no place of its own to bring it back to: mutter 43
// puts it at the screen's corner, mutter 48 its corner at the screen's
// center, the rest of the window beyond the screen's edges. So the window
// is taken off the screen and shown again at its design size, and the
// compositor places it as it places a new window.
void ImposedStates::showAnewAtDesignSize()
{
    window_->hide();
    window_->setFixedSize(designSize_);
    window_->show();
    state_ = State::Designed;
}

// Some X11 window managers obey an outside request to resize a window whose
// smallest and largest sizes are equal, or tile it; the window keeps the
// size given, its layout reachable by scrolling, and asks once for its
// design size again, which a window manager that obeys requests grants.
// Asked once for each forced size, a window manager that refuses (a tile)
// is not asked again until it gives another size.
void ImposedStates::platformResized(QSize given)
{
    if (state_ != State::Designed && state_ != State::Forced)
        return;
    if (given == designSize_) {
        state_ = State::Designed;
        forcedSize_ = QSize();
        return;
    }
    state_ = State::Forced;
    if (given == forcedSize_)
        return;
    forcedSize_ = given;
    // Asked once the whole report is handled: the window manager may tell a
    // new state right after the geometry it brings.
    QMetaObject::invokeMethod(this, &ImposedStates::askForDesignSize, Qt::QueuedConnection);
}

// The request goes to the platform window alone: the widget keeps the size
// it was given until the window manager grants the new one.
void ImposedStates::askForDesignSize()
{
    if (state_ == State::Forced && !isImposedState())
        window_->windowHandle()->resize(designSize_);
}

// A floating Wayland window chooses its size, whatever size the compositor
// suggests. Qt 6.4's Wayland plugin keeps a window of fixed size at that
// size; Qt 6.8's takes the suggested size, and would paint and tell the
// compositor only that much of the window. So the window takes its design
// size back at once, before anything is painted or committed: the
// compositor sees a window that keeps its size, as under Qt 6.4, and has no
// new size to answer.
void ImposedStates::windowGeometryChanged()
{
    if (state_ == State::Restoring) {
        window_->setFixedSize(designSize_);
        state_ = State::Designed;
    } else if (state_ == State::Designed && waylandPlatform_ && window_->size() != designSize_
               && !isImposedState()) {
        window_->resize(designSize_);
    }
}

bool ImposedStates::isImposedState() const
{
    return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

void ImposedStates::lift()
{
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
