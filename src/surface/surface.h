// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/rgb.h"

// How segments and outlines are drawn.
enum class PenStyle { Solid, Dotted };

// Pen and fill of a drawing surface. Every setting stays in force until it is
// set again, across clear() and from one drawing routine to the next.
struct SurfaceSettings {
    Rgb penColor{0, 0, 0};
    PenStyle penStyle = PenStyle::Solid;
    int penWidth = 1;     // device-independent pixels; below 1 counts as 1
    bool filled = false;  // boxes and circles are filled in fillColor
    Rgb fillColor{0, 0, 0};

    friend constexpr bool operator==(const SurfaceSettings&, const SurfaceSettings&) = default;
};

// The logical frame: the coordinates of the top left corner and the size.
// x grows to the right, y downward.
struct SurfaceFrame {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// A persistent drawing surface. Callers pass coordinates in double
// precision; the surface takes them in single precision, as every
// coordinate of the frame is. A value beyond the range of a float becomes an
// infinity (never undefined behaviour). Implementations cull what is not
// finite or lies far off the surface, except that a box whose corners lie
// beyond the surface, however far or infinite, still covers it up to the
// edge; a corner that is not a number gives no box.
class Surface {
public:
    // The color of a cleared surface.
    static constexpr Rgb Background{255, 255, 255};

    Surface(float width, float height);
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Clears the image to Background; settings and frame size stay.
    void clear();
    // The image reaches the screen at once.
    void repaint();

    const SurfaceFrame& frame() const { return frame_; }
    // Moves the frame's top left corner and keeps its size.
    void moveFrameTo(double left, double top);

    const SurfaceSettings& settings() const { return settings_; }
    void setPenColor(Rgb color) { settings_.penColor = color; }
    void setPenStyle(PenStyle style) { settings_.penStyle = style; }
    void setPenWidth(int width) { settings_.penWidth = width; }
    void setFilled(bool filled) { settings_.filled = filled; }
    void setFillColor(Rgb color) { settings_.fillColor = color; }

    // A segment in the pen's color, style and width.
    void drawLine(double x1, double y1, double x2, double y2);
    // A rectangle with two opposite corners in either order, outlined with the
    // pen and filled as the fill settings say.
    void drawBox(double x1, double y1, double x2, double y2);
    // A circle of radius r (logical units along x), outlined with the pen and
    // filled as the fill settings say.
    void drawCircle(double x, double y, double r);

    // The nearest float to a double, saturating to an infinity beyond the
    // float range instead of leaving the conversion to the platform.
    static float toFloatSaturating(double value);

protected:
    // Implementations get the coordinates already in single precision and
    // read the settings and frame in force through settings() and frame().
    virtual void clearImage() = 0;
    virtual void showImage() = 0;
    virtual void paintLine(float x1, float y1, float x2, float y2) = 0;
    virtual void paintBox(float x1, float y1, float x2, float y2) = 0;
    virtual void paintCircle(float x, float y, float r) = 0;

private:
    SurfaceSettings settings_;
    SurfaceFrame frame_;
};
