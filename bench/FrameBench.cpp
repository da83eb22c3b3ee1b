// What a frame costs the engine itself, and that the cost grows no faster than what is in it.

#include "engine/tween/NodeTweens.h"
#include "support/BenchWorld.h"
#include "support/Measures.h"

namespace {

using namespace engine;

constexpr int WarmUpFrames = 5;

class Idler : public Component {};

class Spinner : public Component {
    void OnUpdate() override { GetNode().SetLocalRotation(AngleAxis(_degrees += Time().delta, Up)); }

    float _degrees = 0;
};

Routine WaitForever() {
    for (;;)
        co_await NextFrame();
}

/// Calls `fill` with each of as many new nodes as the benchmark's argument says.
template <class Filler>
void MeasureFrames(benchmark::State& state, Filler fill) {
    BenchWorld bench;
    for (int i = 0; i < state.range(0); ++i)
        fill(CreateNode("Node"));
    bench.RunFrames(WarmUpFrames);
    MeasureStepsWithoutAllocations(state, [&] { bench.RunFrames(); });
    state.SetComplexityN(state.range(0));
}

void FrameOfIdleNodes(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { node.Add<Idler>(); });
}

void FrameOfMovingNodes(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { node.Add<Spinner>(); });
}

void FrameOfRoutines(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { node.Add<Idler>().StartRoutine(WaitForever()); });
}

void FrameOfTweens(benchmark::State& state) {
    MeasureFrames(state, [](Node& node) { TweenScale(&node, node, 2, 1).SetLoops(LoopForever, LoopType::Yoyo); });
}

void Growing(benchmark::internal::Benchmark* run) {
    run->RangeMultiplier(4)->Range(256, 16'384)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(FrameOfIdleNodes)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfMovingNodes)->Apply(Growing);
BENCHMARK(FrameOfRoutines)->Apply(Growing);
BENCHMARK(FrameOfTweens)->Apply(Growing);

} // namespace
