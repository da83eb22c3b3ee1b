// Whether batches make a level's model quicker to draw; the arguments are the level, and 1 with them or 0 without.

#include "engine/assets/Template.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/tape/TapeManager.h"
#include "game/tape/batch/CartonBatchRenderer.h"
#include "game/tape/batch/TapeBatchRenderer.h"
#include "support/BenchWorld.h"
#include "support/Measures.h"

namespace {

using namespace engine;
using namespace peelbox;

// The window is declared before the world, so it is destroyed after it and its context outlasts
// whatever the world still holds.
void ModelFrame(benchmark::State& state) {
    const Window window({.size = Size2(540, 960), .offscreen = true});
    BenchWorld bench;
    GetRenderer().SetBackend(MakeGlesBackend());
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.GetNode().SetPosition(Forward * -10.0f);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6.4f);

    Node& model = Resources().Require<Template>("level_gd/Level_" + std::to_string(state.range(0)))->Instantiate();
    model.SetLocalEulerAngles({-20, 30, 0});
    auto& manager = *model.Get<TapeManager>();
    // The manager is disabled before any frame runs, yet its list of tapes is still what the
    // batches below are built from.
    manager.SetEnabled(false);
    // Batches are built ahead of the warm-up frame, which keeps the cost of building them out of
    // the timing.
    if (state.range(1) == 1) {
        model.GetOrAdd<TapeBatchRenderer>().RebuildAll(manager.Tapes());
        model.GetOrAdd<CartonBatchRenderer>().RebuildAll();
    }

    const auto drawFrame = [&] {
        bench.RunFrames();
        GetRenderer().Finish();
    };
    // The first frame compiles the shaders.
    drawFrame();
    MeasureSteps(state, drawFrame);
    state.counters["drawCalls"] = GetRenderer().DrawCalls();
}

// The product gives four runs: levels 10 and 60, each with 0 and with 1, so every batched figure
// has an unbatched one to stand beside.
BENCHMARK(ModelFrame)->ArgsProduct({{10, 60}, {0, 1}})->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
