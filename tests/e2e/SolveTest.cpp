/*
 * Lets the solver play whole levels and checks that they are won by the rules it expects. The
 * tests differ in what they put into the store and the display first; ExpectWin then plays from
 * there and judges the result.
 */
#include "e2e/GameTest.h"
#include "game/data/profile/UserLevelInfo.h"
#include "playtest/driver/Solving.h"
#include "support/TestFolders.h"

#include <filesystem>

namespace peelbox {
namespace {

constexpr int LoopLevelsToWin = 10;

int ShippedLevels() {
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetFolder() + "/levels"))
        count += file.path().extension() == ".level" ? 1 : 0;
    return count;
}

class Solving : public GameTest {
protected:
    void ExpectWin() {
        const SolveResult result = SolveLevel(game);
        EXPECT_TRUE(result.won) << State().completedTapes << " tapes of level " << State().realLevel << " were done";
        EXPECT_EQ(result.surprises, 0) << "the solver and the game disagree on the rules";
    }
};

/// One test for each level, so that they run side by side.
class EveryLevel : public Solving, public testing::WithParamInterface<int> {};

TEST_P(EveryLevel, IsWonWithoutABooster) {
    devices.store.SetInt("force_booster_use", 0);
    devices.store.SetInt("tut_game_play", 1);
    if (GetParam() > ShippedLevels()) {
        // Loop levels are picked on the way to them.
        devices.store.SetInt("save_progress_level", ShippedLevels());
        WaitForScene("Home");
        // Starts from the last shipped level and goes up one at a time, so a level three beyond it
        // takes three picks.
        for (UserLevelInfo& progress = UserLevelInfo::Instance(); progress.Level() < GetParam();) {
            progress.SetLevel(progress.Level() + 1);
            progress.UpdateLastLevel();
        }
    }
    LoadLevel(GetParam());
    ExpectWin();
    EXPECT_EQ(State().completedTapes, State().totalTapes);
}

// The end of the range is exclusive, hence the 1 added: 50 shipped levels would give the tests 1
// to 60. The files are counted while the tests are registered, before one runs.
INSTANTIATE_TEST_SUITE_P(Solving, EveryLevel, testing::Range(1, ShippedLevels() + LoopLevelsToWin + 1),
                         testing::PrintToStringParamName());

TEST_F(Solving, AFreshInstallIsWonThroughItsTutorial) {
    ExpectWin();
    EXPECT_EQ(devices.store.GetInt("tut_game_play"), 1);
}

TEST_F(Solving, AForcedBoosterAndATallScreenAreNoObstacle) {
    devices.display.size = {540, 1200};
    LoadLevel(7);
    ExpectWin();
}

TEST_F(Solving, ThereIsNothingToSolveAtHome) {
    // A saved level past the first makes the game open at home, where no level is loaded.
    devices.store.SetInt("save_progress_level", 2);
    EXPECT_THROW(SolveLevel(game), std::runtime_error);
}

} // namespace
} // namespace peelbox
