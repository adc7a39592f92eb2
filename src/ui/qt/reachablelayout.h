// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

// Keeps the window's whole layout reachable where a desktop gives the
// window less room than its design size (a narrow tile, a forced size): the
// layout stays at its designed size, legible and in the places a screen
// reader tells, inside a scroll area, and the control that takes the
// keyboard focus, by Tab, F6 or a click, is scrolled into view. Keys that a
// control leaves unused do not scroll the layout, so the control that has
// the focus never leaves the view. A child of area.
class ReachableLayout : public QObject {
    Q_OBJECT
public:
    explicit ReachableLayout(QScrollArea* area);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFocused(QWidget* now);

    QScrollArea* area_;
};
