/*
 * Lets the automatic player play a shipped game from level 5, then locks touch and expects it to
 * give up with a Failure instead of trying for ever. The game and the dice have fixed seeds.
 */
#include "soak/play/SoberPlayer.h"

#include "engine/core/Random.h"
#include "game/level/GameManager.h"
#include "soak/harness/Jobs.h"
#include "soak/harness/Watching.h"

#include <gmock/gmock.h>

namespace peelbox::soak {
namespace {

using testing::HasSubstr;

class SoberPlayerTest : public testing::Test {
protected:
    void SetUp() override { SkipToLevel(game.Store(), 5); }
    void TearDown() override { game.Quit(); }

    Playtest game{ShippedGame(/*seed=*/3)};
    engine::Random dice{3};
};

TEST_F(SoberPlayerTest, FailsWhereNothingCanBePeeled) {
    // Outside the try block, so a failure while touch still works fails the test.
    PlayOn(game, dice);
    // Taps now reach neither the model nor anything else in the level.
    GameManager::Instance().SetLockedTouch(true);
    try {
        PlayOn(game, dice);
        // Reached if PlayOn returns normally.
        ADD_FAILURE() << "the player went on";
    } catch (const Failure& failure) {
        EXPECT_THAT(failure.what(), HasSubstr("cannot go on from here"));
    }
}

} // namespace
} // namespace peelbox::soak
