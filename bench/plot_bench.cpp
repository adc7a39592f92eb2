// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window's reactions take on the raster surface: the heaviest
// one (a spin press that plots afresh with the band, both markers and both
// trails full), with stamped circles and with one painter call per circle,
// and the start-up plot, each at device pixel ratios 1, 1.5 and 2 (the
// argument is the ratio in hundredths).

#include "rasterform.h"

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
    RasterForm f(ratioOf(state));
    f.Graph.setCircleMode(mode);
    f.setUpHeavyPlot();
    handlers::formLoad(f.form());
    auto press = handlers::Press::Up;
    for (auto _ : state) {
        handlers::spin1Press(f.form(), 2, press);
        press = press == handlers::Press::Up ? handlers::Press::Down : handlers::Press::Up;
        benchmark::DoNotOptimize(f.image().constBits());
    }
    state.counters["keptPoints"] = f.form().maxMarkCount + f.form().minMarkCount;
}

void startUpPlot(benchmark::State& state)
{
    RasterForm f(ratioOf(state));
    for (auto _ : state) {
        handlers::formLoad(f.form());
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
