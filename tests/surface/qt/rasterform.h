// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "surface/qt/rastersurface.h"
#include "testform.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cmath>
#include <cstdint>
#include <random>

// A Form1 wired to the fake controls with the window's start values, drawing
// on a RasterSurface of the window's drawing area (503 x 501 pixels, which is
// 7545 x 7515 logical units) instead of the recording surface.
struct RasterForm {
    static constexpr int WidthInPixels = 503;
    static constexpr int HeightInPixels = 501;

    explicit RasterForm(qreal devicePixelRatio = 1)
        : Graph(QSize(WidthInPixels, HeightInPixels), devicePixelRatio),
          devicePixelRatio(devicePixelRatio)
    {
        test.form.controls.Graph = &Graph;
    }
    RasterForm(const RasterForm&) = delete;
    RasterForm& operator=(const RasterForm&) = delete;

    Form1& form() { return test.form; }
    const QImage& image() const { return Graph.image(); }

    // The device pixel the surface point (sx, sy) falls in, in the frame in
    // force (the centred one after drawBackground).
    QPoint pixelAt(double sx, double sy) const
    {
        const double x = (sx - Graph.ScaleLeft()) * devicePixelRatio / RasterSurface::TwipsPerPixel;
        const double y = (sy - Graph.ScaleTop()) * devicePixelRatio / RasterSurface::TwipsPerPixel;
        return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
    }
    // The device pixel of the graph point (x, y), through (-x*u, y*u).
    QPoint pixelOfGraph(double x, double y) const
    {
        const double u = test.form.gridUnit;
        return pixelAt(-x * u, y * u);
    }
    QRgb pixel(QPoint p) const { return image().pixel(p); }

    // Both trails full: 9,999 points each, spread evenly at random over the
    // whole surface (graph -11..11 on both axes), the same every run.
    void fillTrails()
    {
        std::mt19937 random(20240601);
        auto coordinate = [&random] {
            return -11.0 + 22.0 * (static_cast<double>(random()) / std::mt19937::max());
        };
        for (MarkTable* marks : {&test.form.maxMarks, &test.form.minMarks}) {
            for (int i = 1; i <= MarkCapacity; ++i) {
                (*marks)[i][1] = coordinate();
                (*marks)[i][2] = coordinate();
            }
        }
        test.form.maxMarkCount = MarkCapacity;
        test.form.minMarkCount = MarkCapacity;
    }

    // The heaviest picture: density 10, the band on, both show boxes and
    // both keep boxes ticked, both trails full.
    void setUpHeavyPlot()
    {
        test.rangeEnableCheck.value = CheckBox::Checked;
        test.dispRangeCheck.value = CheckBox::Checked;
        test.maxMinCheck[0].value = CheckBox::Checked;
        test.maxMinCheck[1].value = CheckBox::Checked;
        test.remainMaxMinCheck[0].value = CheckBox::Checked;
        test.remainMaxMinCheck[1].value = CheckBox::Checked;
        test.densityBar.value = 10;
        test.setCoefficients(1, 0, 0);
        fillTrails();
        // The trails stay full: a full trail records nothing more.
    }

    TestForm test;
    RasterSurface Graph;
    qreal devicePixelRatio;
};
