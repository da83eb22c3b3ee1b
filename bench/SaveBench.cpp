// A whole save, through the real store on disk. One follows every change of coins or energy, so its cost must grow no
// faster than the record, which remembers every loop level played.

#include "support/Measures.h"
#include "support/SavingPlayer.h"

#include <filesystem>

namespace {

/// The argument is the player's level: the record remembers every loop level on the way to it.
void SaveAtLevel(benchmark::State& state) {
    SavingPlayer player;
    player.AdvanceTo(static_cast<int>(state.range(0)));
    MeasureSteps(state, [&] { player.EarnACoin(); });
}

BENCHMARK(SaveAtLevel)->Arg(1)->Arg(200)->Arg(1000)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

/// Opening the store, which a start does before anything else: it reads every entry. The argument is as above.
void OpenStoreAtLevel(benchmark::State& state) {
    const peelbox::TemporaryFolder copy;
    {
        SavingPlayer player;
        player.AdvanceTo(static_cast<int>(state.range(0)));
        player.EarnACoin();
        std::filesystem::copy(player.Folder(), copy.Path());
    }
    // The copy is what a kill would leave; the first start puts its journal away, as the game's would.
    {
        const engine::SqliteStore once(copy.Path());
    }
    MeasureSteps(state, [&] { const engine::SqliteStore store(copy.Path()); });
}

BENCHMARK(OpenStoreAtLevel)->Arg(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
