// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QWidget;

// Keeps a window of one designed size whole and drawn in the states a
// desktop imposes on it. The window tells the desktop its one size (its
// smallest and largest sizes are equal), and most desktops then keep it at
// that size; some maximise it, make it full screen or force another size on
// it all the same. In such a state the window takes the desktop's size,
// never more than the desktop gave, with its contents at their designed
// size and place from its top-left corner (scrollable where the room is
// smaller than the design); back in the normal state it has its designed
// size and tells it again. After every change of state the whole window is
// repainted.
//
// What the desktops driven so far do, and what the window does in reply:
//
// | Desktop                  | What it does                                  | The window's reaction                          |
// |--------------------------|-----------------------------------------------|------------------------------------------------|
// | X11 (Openbox, icewm …)   | maximises or makes full screen, telling the   | lifts its fixed size and takes the given size;  |
// |                          | state and the new geometry                    | fixed again once normal and the geometry is back|
// | X11 (icewm, fvwm3, i3 …) | forces a size (an outside request, a tile)     | keeps the forced size, scrollable, and asks     |
// |                          | although the smallest and largest are equal   | once for its design size again                  |
// |                          | and the Motif hints forbid resizing           |                                                |
// | X11 (Openbox), normal    | moves the window back but keeps the full      | asks for its design size once it is back at    |
// | again after full screen  | screen's size: the window cannot be resized   | its place                                      |
// | Wayland, maximise        | a size the client must take exactly (Weston   | hides, lifts its fixed size and shows again    |
// | (Weston, mutter)         | ends a client whose surface differs)          | maximised: the compositor's size is taken      |
// | Wayland, full screen     | a size the client must not exceed (Weston     | lifts its fixed size and takes the screen's    |
// | (Weston, sway)           | ends a client one device pixel larger)        | size rounded down to whole device pixels       |
// | Wayland, normal again    | the compositor has no floating place for a    | shown anew at its design size, placed as a new |
// | after being shown anew   | window shown anew in a state                  | window                                         |
// | Wayland with Qt 6.8,     | suggests a size to a floating window          | keeps its design size before anything is       |
// | floating                 |                                               | painted                                        |
class ImposedStates : public QObject {
    Q_OBJECT
public:
    // The states the window is in, as the desktop sees it.
    enum class State {
        Unshown,      // not yet on the screen: no platform window to follow
        Designed,     // floating at the design size, which the desktop is told
        Forced,       // X11, floating at a size the window manager forced
        Imposed,      // maximised or full screen, at the desktop's size
        ShownAnew,    // Wayland, shown anew maximised, never floating since
        Restoring,    // X11, normal again, awaiting the window manager's geometry
    };
    Q_ENUM(State)

    // Follows the states of window, a top-level fixed at designSize, from
    // its first showing on; a child of window.
    ImposedStates(QWidget* window, QSize designSize);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFollowing();
    void follow(Qt::WindowStates states);
    void takeImposed(Qt::WindowStates states);
    void showAnewMaximized(Qt::WindowStates states);
    void takeWholeScreen();
    QSize screenInDevicePixels() const;
    void restoreDesignSize();
    void showAnewAtDesignSize();
    void platformResized(QSize given);
    void askForDesignSize();
    void windowGeometryChanged();
    bool isImposedState() const;
    void lift();

    QWidget* window_;
    const QSize designSize_;
    const bool waylandPlatform_;
    State state_ = State::Unshown;
    // The size the window manager last forced, which the design size has
    // been asked back from once.
    QSize forcedSize_;
};
