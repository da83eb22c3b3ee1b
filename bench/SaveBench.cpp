// A whole save, through the real store on disk. One follows every change of coins or energy, so it must take under 2
// ms.

#include "app/launch/Launch.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/device/desktop/SqliteStore.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/Measures.h"

namespace {

using namespace engine;
using namespace peelbox;

/// The argument is the player's level: the record remembers every loop level on the way to it.
void SaveAtLevel(benchmark::State& state) {
    const LogSink quiet([](LogLevel, std::string_view) {});
    const TemporaryFolder folder;
    SqliteStore store(folder.Path());
    ScriptedDevices fakes;
    World world(
        {fakes.clock, fakes.display, fakes.input, store, fakes.audio, fakes.vibrator, fakes.host, fakes.network},
        /*seed=*/1);
    world.Install(std::make_unique<ResourceStore>(FindContentFolders()));
    for (const char* manager : {"Prefabs/DataManager", "Prefabs/DataPersistenceManager"})
        Resources().Require<Template>(manager)->Instantiate();
    DataManager::Instance().LoadData();
    for (UserLevelInfo& progress = UserLevelInfo::Instance(); progress.Level() < state.range(0);) {
        progress.SetLevel(progress.Level() + 1);
        progress.UpdateLastLevel();
    }
    MeasureSteps(state, [&] {
        fakes.clock.Advance(1);
        UserInfo::Instance().UpdateResource(ID::Coin, 1);
    });
}

BENCHMARK(SaveAtLevel)->Arg(1)->Arg(200)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
