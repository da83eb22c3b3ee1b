/*
 * Plays the part of a player whose progress is saved, in a world with the shipped content but no
 * window. Construction installs the resources, then instantiates the managers from them, and loads
 * the data last, since each step uses the one before.
 */
#include "support/SavingPlayer.h"

#include "app/launch/Launch.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"

using namespace engine;
using namespace peelbox;

SavingPlayer::SavingPlayer() {
    _world.Install(std::make_unique<ResourceStore>(FindContentFolders()));
    for (const char* manager : {"Prefabs/DataManager", "Prefabs/DataPersistenceManager"})
        Resources().Require<Template>(manager)->Instantiate();
    DataManager::Instance().LoadData();
}

void SavingPlayer::AdvanceTo(int level) {
    // Each level would be saved on the way, which only the last save needs.
    const OneSave onceAtTheEnd;
    // A player already at or past the level is left as is; levels are otherwise passed one by one.
    for (UserLevelInfo& progress = UserLevelInfo::Instance(); progress.Level() < level;) {
        progress.SetLevel(progress.Level() + 1);
        progress.UpdateLastLevel();
    }
}

void SavingPlayer::EarnACoin() {
    // The scripted clock moves only when told to, so each coin comes at a later time.
    _fakes.clock.Advance(1);
    UserInfo::Instance().UpdateResource(ID::Coin, 1);
}
