// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/colours.h"

#include <cstdint>

// Pen and fill of a drawing surface. Every setting stays in force until it is
// set again, across Cls and from one drawing routine to the next.
struct SurfaceSettings {
    static constexpr std::int16_t SolidStyle = 0;   // DrawStyle and FillStyle
    static constexpr std::int16_t DottedStyle = 2;  // DrawStyle
    static constexpr std::int16_t NoFill = 1;       // FillStyle: outline only

    Rgb foreColor = colours::Pen;
    std::int16_t drawStyle = SolidStyle;
    std::int16_t drawWidth = 1;  // pixels
    std::int16_t fillStyle = NoFill;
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

// The persistent drawing surface the plot is drawn on. Callers pass graph
// products in double precision; the surface takes them in single precision,
// as every coordinate of the frame is. A value beyond the range of a float
// becomes an infinity (never undefined behaviour). Implementations cull
// what is not finite or lies far off the surface, except that a box whose
// corners lie beyond the surface, however far or infinite, still covers it
// up to the edge (the domain band); a corner that is not a number gives no
// box.
class Surface {
public:
    explicit Surface(float scaleWidth, float scaleHeight);
    virtual ~Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    // Clears the image to colours::Back; settings and frame size stay.
    void Cls();
    // The image reaches the screen at once.
    void Refresh();

    float ScaleWidth() const { return frame_.width; }
    float ScaleHeight() const { return frame_.height; }
    float ScaleLeft() const { return frame_.left; }
    float ScaleTop() const { return frame_.top; }
    // Moves the frame and keeps its size.
    void setScaleLeft(double left);
    void setScaleTop(double top);

    void setForeColor(Rgb color) { settings_.foreColor = color; }
    void setDrawStyle(std::int16_t style) { settings_.drawStyle = style; }
    void setDrawWidth(std::int16_t width) { settings_.drawWidth = width; }
    void setFillStyle(std::int16_t style) { settings_.fillStyle = style; }
    void setFillColor(Rgb color) { settings_.fillColor = color; }
    const SurfaceSettings& settings() const { return settings_; }
    const SurfaceFrame& frame() const { return frame_; }

    // A segment in the pen's colour, style and width.
    void Line(double x1, double y1, double x2, double y2);
    // A rectangle with two opposite corners in either order, outlined with the
    // pen and filled as the fill settings say.
    void LineBox(double x1, double y1, double x2, double y2);
    // A circle of radius r (logical units along x), outlined with the pen and
    // filled as the fill settings say.
    void Circle(double x, double y, double r);

    // The nearest float to a double, saturating to an infinity beyond the
    // float range instead of leaving the conversion to the platform.
    static float toSingle(double value);

protected:
    // Implementations get the coordinates already in single precision and
    // read the settings and frame in force through settings() and frame().
    virtual void clearImage() = 0;
    virtual void showImage() = 0;
    virtual void drawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void drawBox(float x1, float y1, float x2, float y2) = 0;
    virtual void drawCircle(float x, float y, float r) = 0;

private:
    SurfaceSettings settings_;
    SurfaceFrame frame_;
};
