// What the puzzle works out at every tap.

#include "engine/render/Camera.h"
#include "game/data/content/LevelLoaderPrefab.h"
#include "game/tape/TapeManager.h"
#include "support/BenchWorld.h"
#include "support/HeaviestLevel.h"
#include "support/Measures.h"

namespace {

using namespace engine;
using namespace peelbox;

// The caller's world must exist first, because the model is instantiated into it. One frame runs
// before the manager is handed out, so the loading and that first frame stay outside whatever the
// caller times.
TapeManager& LoadHeaviestModel(BenchWorld& bench) {
    Node& model = *Handle<Node>(LevelLoaderPrefab::InstantiateLevel(HeaviestLevel, nullptr));
    bench.RunFrames();
    return *model.Get<TapeManager>();
}

void RefreshCostsOfTheHeaviestLevel(benchmark::State& state) {
    BenchWorld bench;
    TapeManager& manager = LoadHeaviestModel(bench);
    MeasureSteps(state, [&] { manager.RefreshAllSP(); });
    state.counters["tapes"] = manager.GetRemainingTapeCount();
}

/// A heap in which each tape lies under two of the next twelve, so that nearly all above it are in its way.
void RefreshCostsOfAHeap(benchmark::State& state) {
    BenchWorld bench;
    Node& model = CreateNode("Heap");
    std::vector<TapeView*> tapes;
    for (int i = 0; i < state.range(0); ++i) {
        auto& tape = CreateNode("Tape_" + std::to_string(i), &model).Add<TapeView>();
        // Colours cycle from 1 to TapeColorCount: tape 0 gets 1, and so does tape TapeColorCount.
        tape.SetColorId(static_cast<TapeColorName>(i % TapeColorCount + 1));
        // At i = 20 both draws start from tape 8, and tape 19 is the last one in the vector. Tape
        // 0 has nothing to lie over. At i = 1 both draws find tape 0, which then lists the same
        // tape twice.
        for (int crossing = 0; crossing < 2 && i > 0; ++crossing)
            tapes[Dice().Range(std::max(0, i - 12), i)]->HigherOverlappingTapes().emplace_back(&tape);
        tapes.push_back(&tape);
    }
    auto& manager = model.Add<TapeManager>();
    bench.RunFrames();
    MeasureSteps(state, [&] { manager.RefreshAllSP(); });
}

void PickATape(benchmark::State& state) {
    BenchWorld bench;
    Node& eye = CreateNode("Camera");
    eye.SetTag(std::string(Camera::MainTag));
    eye.SetPosition(Forward * -10.0f);
    eye.Add<Camera>().SetOrthographic(true);
    const TapeManager& manager = LoadHeaviestModel(bench);
    MeasureSteps(state, [&] {
        // A new point within 400 of the screen's centre is tried each time, so that one lucky spot
        // does not decide the figure. DoNotOptimize keeps the unused result from being compiled
        // away.
        benchmark::DoNotOptimize(manager.FindCandidates(ScreenSize() / 2.0f + Dice().InsideUnitCircle() * 400.0f));
    });
}

BENCHMARK(RefreshCostsOfTheHeaviestLevel)->Unit(benchmark::kMicrosecond);
// The sizes double from 75 to 600, which shows how the cost grows with the heap.
BENCHMARK(RefreshCostsOfAHeap)->Arg(75)->Arg(150)->Arg(300)->Arg(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(PickATape)->Unit(benchmark::kMicrosecond);

} // namespace
