// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fakewindow.h"
#include "graphpixel.h"
#include "surface/qt/rastersurface.h"

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <random>

// A raster surface that draws its circles in the way chosen.
class TestRasterSurface : public RasterSurface {
public:
    TestRasterSurface(QSize sizeInPixels, qreal devicePixelRatio,
                      CircleMode mode = CircleMode::Stamped)
        : RasterSurface(sizeInPixels, devicePixelRatio)
    {
        setCircleMode(mode);
    }
};

// A WindowState wired to the fake controls with the window's start values,
// drawing on a RasterSurface of the window's drawing area instead of the
// recording surface.
struct RasterForm {
    static constexpr int WidthInPixels = formvalues::DrawingArea.width;
    static constexpr int HeightInPixels = formvalues::DrawingArea.height;

    explicit RasterForm(qreal devicePixelRatio = 1,
                        RasterSurface::CircleMode mode = RasterSurface::CircleMode::Stamped)
        : surface(QSize(WidthInPixels, HeightInPixels), devicePixelRatio, mode),
          devicePixelRatio(devicePixelRatio)
    {
        test.plot.surface = &surface;
    }
    RasterForm(const RasterForm&) = delete;
    RasterForm& operator=(const RasterForm&) = delete;

    const QImage& image() const { return surface.image(); }

    // The device pixel the surface point (sx, sy) falls in, in the frame in
    // force (the centered one after drawBackground).
    QPoint pixelAt(double sx, double sy) const { return devicePixelAt(surface, {sx, sy}); }
    // The device pixel of the graph point (x, y), through the plot's mapping.
    QPoint pixelOfGraph(double x, double y) const
    {
        return devicePixelOf(surface, test.plot.mapping, {x, y});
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
        for (Trail* trail : {&test.plot.trails.maximum, &test.plot.trails.minimum}) {
            for (int i = 0; i < Trail::Capacity; ++i) {
                const double x = coordinate();
                trail->record({x, coordinate()});
            }
        }
    }

    // The heaviest picture: density 10, the band on, both show boxes and
    // both keep boxes ticked, both trails full.
    void setUpHeavyPlot()
    {
        test.domainInForceCheck.state = CheckState::Checked;
        test.showDomainCheck.state = CheckState::Checked;
        test.showExtremeChecks[0].state = CheckState::Checked;
        test.showExtremeChecks[1].state = CheckState::Checked;
        test.keepTrailChecks[0].state = CheckState::Checked;
        test.keepTrailChecks[1].state = CheckState::Checked;
        test.densitySlider.position = 10;
        test.setCoefficients(1, 0, 0);
        fillTrails();
        // The trails stay full: a full trail records nothing more.
    }

    FakeWindow test;
    WindowState& state = test.state;
    PlotState& plot = test.plot;
    TestRasterSurface surface;
    qreal devicePixelRatio;
};
