// What a screen full of widgets costs before the graphics driver gets it.

#include "engine/assets/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layouts.h"
#include "support/BenchWorld.h"
#include "support/Measures.h"

namespace {

using namespace engine;

/// With a finger resting on it, so that hit testing counts too.
void FrameOfStillCanvas(benchmark::State& state) {
    BenchWorld bench;
    Node& canvas = CreateNode("Canvas");
    canvas.Add<Canvas>();
    canvas.Add<GridLayout>().SetCellSize({260, 64});
    for (int i = 0; i < state.range(0); ++i)
        Resources().Require<Template>(i % 2 == 0 ? "kit/Slider" : "kit/Badge")->Instantiate(&canvas);
    bench.devices.input.Down({10, 10});
    bench.RunFrames(5);
    MeasureStepsWithoutAllocations(state, [&] { bench.RunFrames(); });
}

BENCHMARK(FrameOfStillCanvas)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
