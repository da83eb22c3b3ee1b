#include "app/launch/SmokeTest.h"

#include "app/launch/Launch.h"
#include "engine/assets/SceneLoader.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/scene/World.h"
#include "game/devtools/smoke/HomeSceneSmokeTestDriver.h"

#include <fmt/core.h>

namespace peelbox {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// If Home is not up by then, the driver loads it by itself or says why it cannot.
constexpr double StartUpSeconds = 30;

} // namespace

void RunSmokeTest(const LaunchOptions& options) {
    engine::ScriptedDevices devices;
    // A new player would go straight to the first level.
    devices.store.SetInt("save_progress_level", 2);
    engine::World world(devices.All(), 1);
    Launch(world, options);
    const auto runWhile = [&](auto condition) {
        while (condition()) {
            devices.clock.Advance(FrameSeconds);
            world.RunFrame();
            if (!world.Failure().empty())
                throw std::runtime_error(world.Failure());
        }
    };

    runWhile([] { return engine::Scenes().ActiveScene() != "Home" && engine::RealTime() < StartUpSeconds; });
    const engine::Handle<HomeSceneSmokeTestDriver> driver =
        &engine::CreateNode("SmokeTest").Add<HomeSceneSmokeTestDriver>();
    runWhile([&] { return !driver->Completed(); });
    fmt::print("{}\n", driver->Report());
    if (driver->Failed())
        throw std::runtime_error("the smoke test failed");
}

} // namespace peelbox
