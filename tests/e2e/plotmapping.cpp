// SPDX-License-Identifier: GPL-3.0-or-later
// Prints where the window's plot shows graph points, for the end-to-end
// tests: one line of JSON, {"origin": [x, y], "unit": u}, the graph origin
// in the drawing area's coordinates and the length of a graph unit, both in
// pixels at a device pixel ratio of 1. It builds the window offscreen and
// reads its plot's surface through the mapping the plot draws with.
#include "plot/graphmapping.h"
#include "surface/qt/rastergeometry.h"
#include "surface/qt/rastersurface.h"
#include "ui/qt/graphwidget.h"
#include "ui/qt/mainwindow.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    MainWindow window;
    auto* plot = window.findChild<GraphWidget*>(QStringLiteral("plot"));
    if (!plot) {
        std::fputs("the window has no plot\n", stderr);
        return 1;
    }
    const RasterSurface& surface = plot->surface();
    const GraphMapping mapping = GraphMapping::forFrame(surface.frame());
    const raster::DeviceMapping device(surface.frame(), 1);
    const auto pixelOf = [&](GraphPoint p) {
        const SurfacePoint at = mapping.toSurface(p);
        return device.toDevice(Surface::toFloatSaturating(at.x), Surface::toFloatSaturating(at.y));
    };
    const raster::Point origin = pixelOf({0, 0});
    const double unit = pixelOf({1, 0}).x - origin.x;
    std::printf("{\"origin\": [%.9g, %.9g], \"unit\": %.9g}\n", origin.x, origin.y, unit);
    return 0;
}
