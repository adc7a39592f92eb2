// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/surface.h"

#include <cmath>
#include <limits>

Surface::Surface(float scaleWidth, float scaleHeight)
{
    frame_.width = scaleWidth;
    frame_.height = scaleHeight;
}

float Surface::toSingle(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (value > largest)
        return infinity;
    if (value < -largest)
        return -infinity;
    return static_cast<float>(value);  // in range, or NaN
}

void Surface::Cls() { clearImage(); }
void Surface::Refresh() { showImage(); }

void Surface::setScaleLeft(double left) { frame_.left = toSingle(left); }
void Surface::setScaleTop(double top) { frame_.top = toSingle(top); }

void Surface::Line(double x1, double y1, double x2, double y2)
{
    drawLine(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2));
}

void Surface::LineBox(double x1, double y1, double x2, double y2)
{
    drawBox(toSingle(x1), toSingle(y1), toSingle(x2), toSingle(y2));
}

void Surface::Circle(double x, double y, double r)
{
    drawCircle(toSingle(x), toSingle(y), toSingle(r));
}
