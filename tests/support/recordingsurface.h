// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "formvalues.h"
#include "surface/surface.h"

#include <vector>

// A surface that records every operation with the settings in force, so tests
// can assert exactly what was drawn and how.
class RecordingSurface : public Surface {
public:
    enum class Kind { Clear, Repaint, Line, Box, Circle };

    struct Op {
        Kind kind;
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Circle: center in x1, y1 and radius in x2
        SurfaceSettings settings;
        SurfaceFrame frame;
    };

    // The window's drawing area in the surface's logical units, 15 to a
    // device-independent pixel.
    static constexpr float WindowWidth = formvalues::DrawingArea.width * 15.0f;
    static constexpr float WindowHeight = formvalues::DrawingArea.height * 15.0f;

    explicit RecordingSurface(float width = WindowWidth, float height = WindowHeight)
        : Surface(width, height)
    {
        ops.reserve(4096);
    }

    std::vector<Op> ops;

    // Forgets what was recorded; the surface itself stays as it is.
    void clearRecord() { ops.clear(); }

protected:
    void clearImage() override { push(Kind::Clear); }
    void showImage() override { push(Kind::Repaint); }
    void paintLine(float x1, float y1, float x2, float y2) override
    {
        push(Kind::Line, x1, y1, x2, y2);
    }
    void paintBox(float x1, float y1, float x2, float y2) override
    {
        push(Kind::Box, x1, y1, x2, y2);
    }
    void paintCircle(float x, float y, float r) override { push(Kind::Circle, x, y, r); }

private:
    void push(Kind kind, float x1 = 0, float y1 = 0, float x2 = 0, float y2 = 0)
    {
        ops.push_back(Op{kind, x1, y1, x2, y2, settings(), frame()});
    }
};
