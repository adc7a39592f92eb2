// SPDX-License-Identifier: GPL-3.0-or-later
// The same event sequences as the events target, drawn on the window's real
// raster surface, so its culling and clipping meet every coordinate the core
// can produce: not finite, far off, huge radii, at pixel ratios 1, 1.25, 1.5
// and 2, so with pens scaled by whole and fractional ratios. After each
// event the state checks of the events target hold, and a segment with a
// coordinate that is not finite, a box with a corner that is not a number
// (an infinite one reaches the edge), or a circle that cannot reach the
// image, leaves every pixel as it was.

#include "formdriver.h"
#include "fuzzcheck.h"
#include "surface/qt/rastergeometry.h"
#include "surface/qt/rastersurface.h"

#include <QImage>
#include <QSize>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Raster plots with full trails are slower than recorded ones, and far
// slower with one painter call per circle (the plain mode, which the tests
// and benchmarks compare with the stamps): up to 20,000 circles a plot.
constexpr int EventBudget = 256;
constexpr int PlainEventBudget = 16;

struct Totals {
    long runs = 0;
    long events = 0;
    ~Totals() { std::fprintf(stderr, "raster fuzzer: %ld events in %ld runs\n", events, runs); }
} totals;

template <typename... T>
bool allFinite(T... values)
{
    return (std::isfinite(values) && ...);
}

// A raster surface that checks what must be culled is culled.
class CheckedRaster : public RasterSurface {
public:
    CheckedRaster(QSize size, qreal ratio, CircleMode mode)
        : RasterSurface(size, ratio), ratio_(ratio)
    {
        setCircleMode(mode);
    }

protected:
    void paintLine(float x1, float y1, float x2, float y2) override
    {
        if (allFinite(x1, y1, x2, y2))
            return RasterSurface::paintLine(x1, y1, x2, y2);
        untouchedBy([&] { RasterSurface::paintLine(x1, y1, x2, y2); });
    }
    void paintBox(float x1, float y1, float x2, float y2) override
    {
        if (!std::isnan(x1) && !std::isnan(y1) && !std::isnan(x2) && !std::isnan(y2))
            return RasterSurface::paintBox(x1, y1, x2, y2);
        untouchedBy([&] { RasterSurface::paintBox(x1, y1, x2, y2); });
    }
    void paintCircle(float x, float y, float r) override
    {
        if (allFinite(x, y, r) && reachesImage(x, y, r))
            return RasterSurface::paintCircle(x, y, r);
        untouchedBy([&] { RasterSurface::paintCircle(x, y, r); });
    }

private:
    template <typename Draw>
    void untouchedBy(Draw draw)
    {
        const QImage before = image();  // shares the pixels until one is written
        draw();
        FUZZ_CHECK(image() == before);
    }

    // Whether the circle with its pen may reach the image, in device pixels,
    // with a generous margin for the pen and rounding.
    bool reachesImage(float x, float y, float r) const
    {
        const raster::DeviceMapping device(frame(), ratio_);
        const raster::Point center = device.toDevice(x, y);
        const double cx = center.x;
        const double cy = center.y;
        const double pen = std::max<double>(settings().penWidth, 1) * ratio_;
        const double reach = std::fabs(device.toDeviceLength(r)) + pen + 8;
        const double w = image().width();
        const double h = image().height();
        const double dx = std::max({0.0, -cx, cx - w});
        const double dy = std::max({0.0, -cy, cy - h});
        return std::hypot(dx, dy) <= reach;
    }

    qreal ratio_;
};

constexpr std::array<qreal, 4> Ratios{1, 1.25, 2, 1.5};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ++totals.runs;
    fuzzdriver::ByteReader in(data, size);
    const std::uint8_t options = in.byte();
    FakeWindow t;
    // The window's drawing area.
    constexpr float twips = raster::TwipsPerPixel;
    const QSize pixels(static_cast<int>(RecordingSurface::WindowWidth / twips),
                       static_cast<int>(RecordingSurface::WindowHeight / twips));
    const bool plain = (options & 8) != 0;
    CheckedRaster raster(pixels, Ratios[(options >> 1) % Ratios.size()],
                         plain ? RasterSurface::CircleMode::Plain
                               : RasterSurface::CircleMode::Stamped);
    t.plot.surface = &raster;
    const QSize imageSize = raster.image().size();
    fuzzdriver::FormDriver driver(t, options);

    driver.load();
    fuzzdriver::checkState(t, {});
    const int budget = plain ? PlainEventBudget : EventBudget;
    fuzzdriver::runEvents(in, driver, budget, [&](const fuzzdriver::Effects& done) {
        ++totals.events;
        fuzzdriver::checkState(t, done);
        FUZZ_CHECK(raster.image().size() == imageSize);
    });
    return 0;
}
