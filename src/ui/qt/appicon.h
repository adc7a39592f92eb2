#pragma once

#include <QIcon>
#include <QImage>

// The program's icon: a white square plot with a black outline and a light
// grey shadow, red axes, and two upward-opening parabolas (cyan on the axis,
// blue moved left and up).
QImage renderAppIcon(int size);
QIcon appIcon();
