// SPDX-License-Identifier: GPL-3.0-or-later
#include "surface/surface.h"

#include <limits>

Surface::Surface(float width, float height)
{
    frame_.width = width;
    frame_.height = height;
}

float Surface::toFloatSaturating(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    if (value > largest)
        return infinity;
    if (value < -largest)
        return -infinity;
    return static_cast<float>(value);  // in range, or NaN
}

void Surface::clear() { clearImage(); }
void Surface::repaint() { showImage(); }

void Surface::moveFrameTo(double left, double top)
{
    frame_.left = toFloatSaturating(left);
    frame_.top = toFloatSaturating(top);
}

void Surface::drawLine(double x1, double y1, double x2, double y2)
{
    paintLine(toFloatSaturating(x1), toFloatSaturating(y1), toFloatSaturating(x2),
              toFloatSaturating(y2));
}

void Surface::drawBox(double x1, double y1, double x2, double y2)
{
    paintBox(toFloatSaturating(x1), toFloatSaturating(y1), toFloatSaturating(x2),
             toFloatSaturating(y2));
}

void Surface::drawCircle(double x, double y, double r)
{
    paintCircle(toFloatSaturating(x), toFloatSaturating(y), toFloatSaturating(r));
}
