// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

// Where a window goes on the screen: the top-left corner for its frame
// (title bar and borders included), given the frame at the window's own
// place and the screen's available area. The frame stays at its place when
// it lies wholly inside the area; otherwise it moves, along each axis, just
// enough to lie inside, and where it is larger than the area along an axis
// its left or top edge lies on the area's, so its title bar and close box
// stay on the screen.
QPoint placeInside(const QRect& frame, const QRect& available);
