// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/qt/windowplacement.h"

#include <algorithm>

namespace {

// The start of a span of the length, moved as little as it takes to lie
// between first and last, or starting at first where it is too long.
int startWithin(int start, int length, int first, int last)
{
    const int end = last + 1;
    return std::max(first, std::min(start, end - length));
}

}  // namespace

QPoint placeInside(const QRect& frame, const QRect& available)
{
    return QPoint(startWithin(frame.left(), frame.width(), available.left(), available.right()),
                  startWithin(frame.top(), frame.height(), available.top(), available.bottom()));
}
