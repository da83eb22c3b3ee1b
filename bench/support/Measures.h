#pragma once

#include "support/Memory.h"

#include <benchmark/benchmark.h>

/// Times `step`, and reports how many allocations it makes on average, which it also returns.
template <class Step>
double MeasureSteps(benchmark::State& state, Step step) {
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    return state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

/// The same for a step that must not allocate: one that does shows as an error.
template <class Step>
void MeasureStepsWithoutAllocations(benchmark::State& state, Step step) {
    if (MeasureSteps(state, step) > 0)
        state.SkipWithError("it allocates");
}
