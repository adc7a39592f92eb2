// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

// The program's icon: a white square plot with a black outline and a light
// gray shadow, red axes, and two upward-opening parabolas (cyan on the axis,
// blue moved left and up), from the bitmaps embedded at each of its sizes.
QIcon appIcon();
