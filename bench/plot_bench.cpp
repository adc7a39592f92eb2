// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window's reactions take on the raster surface: the heaviest
// one (a spin press that plots afresh with the band, both markers and both
// trails full), with stamped circles and with one painter call per circle,
// the same press followed by the texts a screen reader is handed after it,
// and the start-up plot, each at device pixel ratios 1, 1.5 and 2 (the
// argument is the ratio in hundredths).

#include "rasterform.h"

#include "plot/plotdescription.h"
#include "ui/handlers.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

qreal ratioOf(const benchmark::State& state) { return static_cast<qreal>(state.range(0)) / 100; }

using Mode = RasterSurface::CircleMode;

// Steps c of the general row up and down in turn, so every press plots
// afresh and the picture stays the same from one pair of presses to the next.
void heavySpinPress(benchmark::State& state, Mode mode)
{
    RasterForm f(ratioOf(state), mode);
    f.setUpHeavyPlot();
    handlers::onStart(f.state, f.plot);
    using handlers::Direction;
    auto direction = Direction::Up;
    for (auto _ : state) {
        handlers::onCoefficientStep(f.state, f.plot, 2, direction);
        direction = direction == Direction::Up ? Direction::Down : Direction::Up;
        benchmark::DoNotOptimize(f.image().constBits());
    }
    state.counters["keptPoints"] = static_cast<double>(f.plot.trails.maximum.points().size()
                                                       + f.plot.trails.minimum.points().size());
}

// The heavy press, then the plot's description and summary, as the window
// builds them after every plot.
void heavySpinPressTold(benchmark::State& state)
{
    RasterForm f(ratioOf(state), Mode::Stamped);
    f.setUpHeavyPlot();
    handlers::onStart(f.state, f.plot);
    using handlers::Direction;
    auto direction = Direction::Up;
    for (auto _ : state) {
        handlers::onCoefficientStep(f.state, f.plot, 2, direction);
        direction = direction == Direction::Up ? Direction::Down : Direction::Up;
        benchmark::DoNotOptimize(f.image().constBits());
        benchmark::DoNotOptimize(describePlot(f.plot.record));
        benchmark::DoNotOptimize(summarizePlot(f.plot.record));
    }
}

void startUpPlot(benchmark::State& state)
{
    RasterForm f(ratioOf(state));
    for (auto _ : state) {
        handlers::onStart(f.state, f.plot);
        benchmark::DoNotOptimize(f.image().constBits());
    }
}

}  // namespace

namespace {

void atEachRatio(benchmark::internal::Benchmark* b)
{
    b->ArgName("ratioPercent")->Arg(100)->Arg(150)->Arg(200);
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}

}  // namespace

BENCHMARK_CAPTURE(heavySpinPress, stamped, Mode::Stamped)->Apply(atEachRatio);
BENCHMARK_CAPTURE(heavySpinPress, plain, Mode::Plain)->Apply(atEachRatio);
BENCHMARK(heavySpinPressTold)->Apply(atEachRatio);
BENCHMARK(startUpPlot)->Apply(atEachRatio);

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
