#pragma once

#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "support/WorldTest.h"

/// The shipped resource rows and save settings, with six levels of the test's own: 2 and 3 are hard, 5 and 6 super
/// hard, and level 1 never loops.
class DataTest : public WorldTest {
protected:
    static constexpr std::string_view RecordKey = "save:data:default:data";
    static constexpr std::string_view BackupKey = "save:data:default:data.bak";

    /// Starts the application anew, up to where the game data is loaded.
    void Launch() {
        Restart();
        engine::Resources().AddFile("data/LevelItem.json", R"([
            {"id": "100001", "level": 1}, {"id": "100002", "level": 2, "difficulty": 1},
            {"id": "100003", "level": 3, "difficulty": 1}, {"id": "100004", "level": 4},
            {"id": "100005", "level": 5, "difficulty": 2}, {"id": "100006", "level": 6, "difficulty": 2}])");
        engine::Resources().AddFile("data/TapeStuckPoint.json", R"([
            {"id": "100002", "level": 2, "progresses": [{"progress": 30, "minimum": 1, "maximum": 4}]}])");
        Instantiate(R"({"DataManager": {"levelConfig": {"maxLevel": 6, "ignoreLoopLevels": [1]}}})");
        Instantiate(R"({"template": "Prefabs/DataPersistenceManager"})");
        peelbox::DataManager::Instance().LoadData();
    }

    /// Ends the application without a last save, as a crash does.
    void Kill() {
        world.reset();
        devices.store.LoseUnflushed();
    }

    void Away(double seconds) {
        world->SetPaused(true);
        devices.clock.Advance(seconds);
        world->SetPaused(false);
    }

    static peelbox::UserInfo& Profile() { return peelbox::UserInfo::Instance(); }
    static peelbox::UserLevelInfo& Progress() { return peelbox::UserLevelInfo::Instance(); }
};
