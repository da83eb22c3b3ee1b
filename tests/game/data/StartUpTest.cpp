/*
 * Runs the way from the Entry scene through DataLoading to the first playable scene, and checks
 * which scene follows and what energy is charged. The keys a test puts in the store before loading
 * stand for what an earlier session left behind. Other tests take away the data container or the
 * data manager and check that start-up stops with the expected errors.
 */
#include "DataTest.h"
#include "engine/assets/SceneLoader.h"
#include "game/data/TimeManager.h"
#include "game/data/startup/DataLoadingController.h"

using namespace engine;
using namespace peelbox;

namespace {

class StartUp : public DataTest {
protected:
    // The two waits are joined by &&, so a start that never shows DataLoading fails without
    // waiting for the target scene.
    bool Reaches(std::string_view scene) {
        Scenes().Load("Entry");
        return RunUntil([] { return Scenes().ActiveScene() == "DataLoading"; }, 5) &&
               RunUntil([&] { return Scenes().ActiveScene() == scene; }, 5);
    }
};

TEST_F(StartUp, LevelOneOpensTheGameAndIsNotChargedFor) {
    Store().SetInt("MIDDLE_GAME", 1);
    ASSERT_TRUE(Reaches("Game"));
    EXPECT_EQ(Profile().Energy(), 5);
    EXPECT_EQ(Store().GetInt("MIDDLE_GAME"), 0);
}

TEST_F(StartUp, ALaterLevelOpensHomeAndALostOneCostsEnergyOnce) {
    Store().SetInt("save_progress_level", 2);
    Store().SetInt("LOSE_GAME", 1);
    ASSERT_TRUE(Reaches("Home"));
    // The second start finds the lost level already paid for, so energy goes from 5 to 4 and no
    // further.
    RunSeconds(1);
    ASSERT_TRUE(Reaches("Home"));
    EXPECT_EQ(Profile().Energy(), 4);
    EXPECT_EQ(Store().GetInt("save_user_energy"), 4);
    // Entry was loaded twice, yet one manager must remain.
    EXPECT_EQ(FindAllInScene<DataPersistenceManager>().size(), 1u);
}

TEST_F(StartUp, APlainLoadHandsOverTheScenesControllerOrWarns) {
    // The node is inactive, so the search for the controller has to look at inactive nodes too.
    Resources().AddFile("Scenes/Plain.json", R"({"children": [{"active": false, "TimeManager": {}}]})");
    int found = 0;
    DataLoadingController::LoadSceneAndInit<TimeManager>("Plain", [&](TimeManager&) { ++found; });
    RunFrames();
    DataLoadingController::LoadSceneAndInit<DataManager>("Plain", [&](DataManager&) { ++found; });
    RunFrames();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(CountLogLines("LoadSceneAndInit could not find controller DataManager in scene Plain"), 1);
}

TEST_F(StartUp, WithoutDataItStaysOnTheLoadingScene) {
    Resources().RemoveFile("data/_Container.json");
    EXPECT_FALSE(Reaches("Game"));
    EXPECT_EQ(Scenes().ActiveScene(), "DataLoading");
    EXPECT_EQ(TakeErrors("could not find the data container") + TakeErrors("Data loading failed") +
                  TakeErrors("aborted scene transition"),
              3);
    // The loading flag must be cleared on the failing path as well.
    EXPECT_FALSE(Profile().IsDataLoading());
}

using StartUpWithoutData = WorldTest;

TEST_F(StartUpWithoutData, AnEntryWithoutTheDataManagerEndsTheGame) {
    Resources().AddFile("Scenes/Bare.json", R"({"children": [{"name": "Entry", "EntryScene": {}}]})");
    Scenes().Load("Bare");
    RunFrames(3);
    EXPECT_EQ(world->Failure(),
              "the game's files are damaged, as the data manager cannot be loaded: install the game again");
    EXPECT_EQ(TakeErrors("DataManager"), 2);
}

} // namespace
