/*
 * Drives a world by scripted time: each frame first moves the clock on and then runs the world.
 */
#include "support/WorldTest.h"

#include "engine/assets/Template.h"
#include "support/TestFolders.h"

using namespace engine;

namespace {

constexpr int FramesPerSecond = 60;

} // namespace

WorldTest::WorldTest() {
    Restart();
}

void WorldTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        devices.clock.Advance(1.0 / FramesPerSecond);
        world->RunFrame();
    }
}

void WorldTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds * FramesPerSecond));
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (int left = RoundToInt(maxSeconds * FramesPerSecond); !condition(); --left) {
        if (left == 0)
            return false;
        RunFrames();
    }
    return true;
}

Node& WorldTest::Instantiate(std::string_view json, Node* parent) {
    return Template(Document("Test.json", json)).Instantiate(parent);
}

void WorldTest::Restart() {
    if (world)
        world->Quit();
    // The old world is gone before the new one is built, so two never share the devices.
    world.reset();
    world = std::make_unique<World>(devices.All(), /*seed=*/1);
    world->Install(std::make_unique<ResourceStore>(std::vector{FixtureFolder(), AssetFolder(), GeneratedFolder()}));
}
