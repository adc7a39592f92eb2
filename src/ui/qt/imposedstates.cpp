// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/imposedstates.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

ImposedStates::ImposedStates(QWidget* window)
    : QObject(window), window_(window), designSize_(window->maximumSize())
{
    window_->installEventFilter(this);
}

bool ImposedStates::eventFilter(QObject* watched, QEvent* event)
{
    // The window's QWindow exists from its first showing on; the states the
    // platform reports arrive there as spontaneous events, before the
    // widget hears of them.
    if (watched == window_ && event->type() == QEvent::Show && !watchingStates_
        && window_->windowHandle()) {
        watchingStates_ = true;
        window_->windowHandle()->installEventFilter(this);
        waylandPlatform_ = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    } else if (watched == window_ && event->type() == QEvent::Resize && awaitingRestore_) {
        awaitingRestore_ = false;
        window_->setFixedSize(designSize_);
    } else if (watched == window_ && event->type() == QEvent::Resize && waylandPlatform_
               && isFixed() && window_->size() != designSize_ && !isImposedState()) {
        keepDesignSize();
    } else if (watched != window_ && event->type() == QEvent::WindowStateChange
               && event->spontaneous()) {
        follow(window_->windowHandle()->windowStates());
    }
    return false;
}

void ImposedStates::follow(Qt::WindowStates states)
{
    if (isFixed() && states.testFlag(Qt::WindowMaximized))
        takeMaximized(states);
    else if (isFixed() && states.testFlag(Qt::WindowFullScreen))
        takeFullScreen();
    else if (!isFixed() && !(states & (Qt::WindowMaximized | Qt::WindowFullScreen)))
        restoreDesignSize();
    // A state can change the frame that Qt draws around the window, and with
    // it the buffer the window is painted into, which then holds only what
    // has been painted since.
    window_->update();
}

// Under X11 the window manager has given the window its size. Qt's Wayland
// plugin has instead kept the fixed size against the compositor's and
// acknowledged the state, which obliges a maximised window to take the
// compositor's size exactly: Weston ends a client at its next commit
// otherwise, and lifting the fixed size would commit. So there the window
// is taken off the screen and shown again, maximised from the start without
// a fixed size. Its first frame may still be painted at the window's size
// before the compositor's is applied, and mutter then shrinks the maximised
// window to that frame, at the screen's corner; a window the screen's size
// paints a frame no smaller than the compositor's size.
void ImposedStates::takeMaximized(Qt::WindowStates states)
{
    if (!waylandPlatform_) {
        lift();
        return;
    }
    window_->hide();
    lift();
    window_->resize(window_->screen()->geometry().size());
    window_->setWindowState(states);
    window_->show();
    shownMaximized_ = true;
}

// A full-screen window may be smaller than the screen, so here the window
// may lift its fixed size and take the whole screen.
void ImposedStates::takeFullScreen()
{
    lift();
    if (waylandPlatform_)
        window_->resize(window_->screen()->geometry().size());
}

// Back in the normal state. An X11 window manager gives the window back the
// place and size it had, and may tell the new state before the new
// geometry: fixing the size then would resize the window where Qt still
// believes it to be, the screen's corner, and the window manager would move
// it there. So the size is fixed once the window has its geometry back.
void ImposedStates::restoreDesignSize()
{
    if (shownMaximized_)
        showAnewAtDesignSize();
    else if (waylandPlatform_ || window_->size() == designSize_)
        window_->setFixedSize(designSize_);
    else
        awaitingRestore_ = true;
}

// A Wayland window shown anew maximised has never floated on the
// compositor, which has no place of its own to bring it back to: mutter 43
// puts it at the screen's corner, mutter 48 its corner at the screen's
// center, the rest of the window beyond the screen's edges. So the window
// is taken off the screen and shown again at its design size, and the
// compositor places it as it places a new window.
void ImposedStates::showAnewAtDesignSize()
{
    shownMaximized_ = false;
    window_->hide();
    window_->setFixedSize(designSize_);
    window_->show();
}

// A floating Wayland window chooses its size, whatever size the compositor
// suggests. Qt 6.4's Wayland plugin keeps a window of fixed size at that
// size; Qt 6.8's takes the suggested size, and would paint and tell the
// compositor only that much of the window. So the window takes its design
// size back at once, before anything is painted or committed: the
// compositor sees a window that keeps its size, as under Qt 6.4, and has no
// new size to answer.
void ImposedStates::keepDesignSize() { window_->resize(designSize_); }

bool ImposedStates::isImposedState() const
{
    return window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

bool ImposedStates::isFixed() const
{
    return window_->minimumSize() == designSize_ && window_->maximumSize() == designSize_;
}

void ImposedStates::lift()
{
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
