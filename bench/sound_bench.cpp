// SPDX-License-Identifier: GPL-3.0-or-later
// How long the sound of H takes to render before it plays, and how much it
// holds: the slowest sweep (8 s, speed 1) of a curve whose cues pile up at
// one place with the domain's band and both markers, and the trace point's
// short tone with the same cues.

#include "curveform.h"
#include "sound/score.h"
#include "sound/synth.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SampleRate = 44100;
const CurveCase Crowded{Row::General, {"0.05", "0", "0"}, "-10", "10", true};

void slowestSweep(benchmark::State& state)
{
    CurveForm form;
    const Score score = scoreOf(form.plotted(Crowded), 8);
    for (auto _ : state) {
        const std::vector<std::int16_t> pcm = render(score, SampleRate);
        benchmark::DoNotOptimize(pcm.data());
        state.counters["bytes"] = double(pcm.size() * sizeof(std::int16_t));
    }
}

void tracePoint(benchmark::State& state)
{
    CurveForm form;
    const Score score = pointScore(form.plotted(Crowded), 0, 0.3);
    for (auto _ : state) {
        const std::vector<std::int16_t> pcm = render(score, SampleRate);
        benchmark::DoNotOptimize(pcm.data());
    }
}

BENCHMARK(slowestSweep)->Unit(benchmark::kMillisecond);
BENCHMARK(tracePoint)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
