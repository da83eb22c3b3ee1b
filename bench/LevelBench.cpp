// What the level with the most triangles, and the one with the most tapes, cost to load and to draw.

#include "engine/device/desktop/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/data/content/LevelLoaderPrefab.h"
#include "game/tape/TapeManager.h"
#include "support/BenchWorld.h"
#include "support/Measures.h"

namespace {

using namespace engine;
using namespace peelbox;

Node& LoadModel(const benchmark::State& state) {
    return *Handle<Node>(LevelLoaderPrefab::InstantiateLevel(static_cast<int>(state.range(0)), nullptr));
}

/// In a new world each time, so that nothing is cached.
void LevelModelLoad(benchmark::State& state) {
    MeasureSteps(state, [&] {
        BenchWorld bench;
        LoadModel(state);
        bench.RunFrames();
    });
}

void LevelModelDraw(benchmark::State& state) {
    const Window window({.size = Size2(540, 960), .offscreen = true});
    BenchWorld bench;
    GetRenderer().SetBackend(MakeGlesBackend());
    auto& camera = CreateNode("Camera").Add<Camera>();
    camera.GetNode().SetPosition(Forward * -10.0f);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6.4f);
    Node& model = LoadModel(state);
    model.SetLocalEulerAngles(model.Get<TapeManager>()->OffsetRotation());

    const auto drawFrame = [&] {
        bench.RunFrames();
        GetRenderer().Finish();
    };
    // The first frame compiles the shaders.
    drawFrame();
    MeasureSteps(state, drawFrame);
    state.counters["drawCalls"] = GetRenderer().DrawCalls();
}

BENCHMARK(LevelModelLoad)->Arg(46)->Arg(60)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelModelDraw)->Arg(1)->Arg(46)->Arg(60)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
