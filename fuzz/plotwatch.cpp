// SPDX-License-Identifier: GPL-3.0-or-later
#include "plotwatch.h"

#include "fakecontrols.h"
#include "fuzzcheck.h"

#include <sanitizer/allocator_interface.h>

#include <cstddef>

struct PlotState;
struct WindowState;

namespace {

thread_local int depth = 0;  // > 0 while a plot runs on this thread
thread_local long allocations = 0;
long plotCount = 0;

// The sanitizer's allocator calls these for malloc and operator new alike.
void onAllocate(const volatile void*, std::size_t)
{
    if (depth > 0 && FakeTextBox::copying == 0)
        ++allocations;
}
void onFree(const volatile void*) {}

struct InPlot {
    InPlot()
    {
        ++depth;
        ++plotCount;
    }
    ~InPlot() { --depth; }
    InPlot(const InPlot&) = delete;
    InPlot& operator=(const InPlot&) = delete;
};

}  // namespace

// The mangled names of plotCurve(const WindowState&, PlotState&) and
// drawBackground(const WindowState&, PlotState&); the linker sends every
// reference to them here and names the originals __real_<name>.
extern "C" void __real__Z9plotCurveRK11WindowStateR9PlotState(const WindowState& state,
                                                              PlotState& plot);
extern "C" void __real__Z14drawBackgroundRK11WindowStateR9PlotState(const WindowState& state,
                                                                    PlotState& plot);

extern "C" void __wrap__Z9plotCurveRK11WindowStateR9PlotState(const WindowState& state,
                                                              PlotState& plot)
{
    InPlot watch;
    __real__Z9plotCurveRK11WindowStateR9PlotState(state, plot);
}

extern "C" void __wrap__Z14drawBackgroundRK11WindowStateR9PlotState(const WindowState& state,
                                                                    PlotState& plot)
{
    InPlot watch;
    __real__Z14drawBackgroundRK11WindowStateR9PlotState(state, plot);
}

namespace plotwatch {

void install()
{
    __sanitizer_install_malloc_and_free_hooks(onAllocate, onFree);
    // The hook must see operator new, or the watch would count nothing.
    ++depth;
    delete new volatile int(0);
    --depth;
    FUZZ_CHECK(allocations == 1);
    allocations = 0;
}
long plots() { return plotCount; }
long allocationsInPlots() { return allocations; }

}  // namespace plotwatch
