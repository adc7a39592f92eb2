// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of one designed size whole and drawn in the states a
// desktop imposes on it. The window tells the desktop its one size (its
// smallest and largest sizes are equal), and most desktops then refuse to
// maximise it; some maximise it or make it full screen all the same, from
// their own keys or from the maximise button of the title bar that Qt draws
// on Wayland. In such a state the window takes the desktop's size, with its
// contents at their designed size and place from its top-left corner, on
// the window's own background; back in the normal state it has its designed
// size and tells it again, and there it keeps that size whatever size the
// desktop suggests. After every change of state the whole window is
// repainted.
class ImposedStates : public QObject {
public:
    // Follows the states of window, a top-level of fixed size, from its
    // first showing on; a child of window.
    explicit ImposedStates(QWidget* window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(Qt::WindowStates states);
    void takeMaximized(Qt::WindowStates states);
    void takeFullScreen();
    void restoreDesignSize();
    void showAnewAtDesignSize();
    void keepDesignSize();
    bool isImposedState() const;
    bool isFixed() const;
    void lift();

    QWidget* window_;
    const QSize designSize_;
    bool waylandPlatform_ = false;
    bool watchingStates_ = false;   // the filter is on the window's QWindow too
    bool awaitingRestore_ = false;  // normal again, the size not yet given back
    bool shownMaximized_ = false;   // shown anew maximised, never floating since
};
