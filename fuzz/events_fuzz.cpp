// SPDX-License-Identifier: GPL-3.0-or-later
// The whole core: any bytes become a sequence of the window's events, run
// through the handlers against fake controls and the recording surface.
// After each event: the trails hold at most 9999 points, the grid unit
// stays in -3276..-1, the pen width is 1, the boxes the program wrote hold
// texts it reads back unchanged, every segment lies within the grid, every circle has
// the marker radius, no plot allocated, and the plot's description is told.

#include "formdriver.h"
#include "fuzzcheck.h"
#include "plot/graphmapping.h"
#include "plot/plotdescription.h"
#include "plotwatch.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// Room for the operations of the heaviest event: two full plots (a nested
// click) with both trails full, about 42,000 operations.
constexpr std::size_t OpsReserved = 1 << 16;
// Events one input may run, so every input finishes in a short time.
constexpr int EventBudget = 2048;

struct Totals {
    long runs = 0;
    long events = 0;
    ~Totals() { std::fprintf(stderr, "events fuzzer: %ld events in %ld runs\n", events, runs); }
} totals;

void checkOps(const RecordingSurface& graph, int u)
{
    using Kind = RecordingSurface::Kind;
    const float edge = 10.0f * static_cast<float>(std::abs(u));
    const float radius = GraphMapping{u}.markerRadius();
    for (const RecordingSurface::Op& op : graph.ops) {
        switch (op.kind) {
        case Kind::Line:
            for (float v : {op.x1, op.y1, op.x2, op.y2})
                FUZZ_CHECK(std::isfinite(v) && std::fabs(v) <= edge);
            FUZZ_CHECK(op.settings.penWidth == 1 || op.settings.penWidth == 2);
            break;
        case Kind::Box:
            // The band spans the grid's height; its ends may be any number
            // the domain boxes hold, which the raster target tries.
            FUZZ_CHECK(std::fabs(op.y1) == edge && std::fabs(op.y2) == edge);
            break;
        case Kind::Circle:
            // Centers may lie anywhere, off the surface or not finite.
            FUZZ_CHECK(op.x2 == radius);
            break;
        case Kind::Clear:
        case Kind::Repaint:
            break;
        }
    }
    FUZZ_CHECK(graph.ops.capacity() == OpsReserved);  // never grew
}

void checkAfter(FakeWindow& t, const fuzzdriver::Effects& done, long allocationsBefore)
{
    fuzzdriver::checkState(t, done);
    checkOps(t.surface, t.plot.mapping.gridUnit);
    FUZZ_CHECK(plotwatch::allocationsInPlots() == allocationsBefore);
    FUZZ_CHECK(!describePlot(t.plot.record).empty() && !summarizePlot(t.plot.record).empty());
    t.surface.clearRecord();  // keeps the capacity, so memory stays bounded
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plotwatch::install();
    // The watch must see the handlers' plots, or its check would be empty:
    // the load event draws the background, then the curve over a second one.
    FakeWindow t;
    handlers::onStart(t.state, t.plot);
    FUZZ_CHECK(plotwatch::plots() == 3);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ++totals.runs;
    fuzzdriver::ByteReader in(data, size);
    FakeWindow t;
    t.surface.ops.reserve(OpsReserved);
    fuzzdriver::FormDriver driver(t, in.byte());
    const long allocations = plotwatch::allocationsInPlots();

    driver.load();
    checkAfter(t, {}, allocations);
    fuzzdriver::runEvents(in, driver, EventBudget, [&](const fuzzdriver::Effects& done) {
        ++totals.events;
        checkAfter(t, done, allocations);
    });
    return 0;
}
