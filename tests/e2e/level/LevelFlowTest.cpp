/*
 * Checks how a level ends and what may follow: win, loss, revive, replay, going home and boosters.
 * Some tests tap real tapes through Peel, while others call GameManager directly to reach an
 * ending quickly or to send events in an awkward order. Many then wait just past the moment when a
 * delayed action would fall due, to show that it was dropped or came once. The state, the
 * counters, the open screens and the store are compared afterwards.
 */
#include "e2e/GameTest.h"
#include "engine/ui/input/EventSystem.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/framework/Core.h"
#include "game/level/GameManager.h"
#include "game/level/touch/ModelPartController.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// It introduces no booster, and has enough colours to be lost.
constexpr int PlainLevel = 8;
// Its win has an opening sequence before the popup, which leaves time to act between the last tray
// and the win screen.
constexpr int GiftLevel = 10;

class LevelFlowTest : public GameTest {
protected:
    GameManager& Manager() const { return Find<GameManager>(); }
    LevelState& Counters() const { return *Manager().GetLevelState(); }
    // Asks whether the middle of the screen is covered by UI, which is how a mask over the level
    // shows itself.
    static bool IsMasked() { return Events().IsOverUi(ScreenSize() / 2.0f); }

    /// Taps a tape whose colour has a tray, or one whose colour has none.
    bool Peel(bool intoTray) {
        // The trays are read once before the tap. A tape matches when having a tray for its colour
        // equals intoTray; if none matches, nothing is tapped and the result is false.
        const std::vector<TraySnapshot> trays = State().trays;
        const bool tapped = TapTape([&](const TapeSnapshot& tape) {
            return (std::ranges::find(trays, tape.color, &TraySnapshot::color) != trays.end()) == intoTray;
        });
        Settle();
        return tapped;
    }

    // Plays until the state leaves Playing. A wise player prefers tapes that have a tray, an
    // unwise one prefers those that have none and so fills the queue; both fall back on the other
    // kind. The assertion ends the loop when neither can be tapped.
    void PlayToTheEnd(bool wisely) {
        while (IsGameState(GameStateEnum::Playing))
            ASSERT_TRUE(Peel(wisely) || Peel(!wisely));
    }

    // Reaches the total without touching a tape. The loop relies on CompleteTray raising the
    // count, even where the win itself is held back.
    void CountAllTrays() {
        while (Counters().EntitiesReached() < Counters().TotalEntities())
            Manager().CompleteTray();
    }
};

TEST_F(LevelFlowTest, AWinIsSavedAtOnceAndLeadsToTheNextLevel) {
    StartLevel(2);
    PlayToTheEnd(/*wisely=*/true);
    ASSERT_EQ(State().gameState, "Win");
    // Looks at what has been flushed and not just set, so the progress would outlast a game that
    // ends right here.
    EXPECT_EQ(devices.store.flushed.at("save_progress_level"), CachedStore::Value(3));
    EXPECT_EQ(UserDataBucketInfo::Instance().WinStreak(), 1);
    EXPECT_TRUE(Manager().IsLockedTouch());

    WaitForScreen("Win");
    EXPECT_FALSE(CanPress("btnResetCamera"));
    // One tray too many after the win must not win again, which would move the level on to 4.
    Manager().CompleteTray();
    EXPECT_EQ(State().level, 3);

    Manager().NextLevel();
    WaitFor("the next level", [this] { return Shows("Level 3") && IsGameState(GameStateEnum::Preparing); });
    EXPECT_EQ(Counters().Level(), 3);
    EXPECT_FALSE(Manager().IsLockedTouch());
    EXPECT_FALSE(IsOpen("Win"));
}

TEST_F(LevelFlowTest, AGiftOpensWithTheHudAndTheTraysOutOfTheWayBeforeThePopup) {
    StartLevel(GiftLevel);
    CountAllTrays();
    // Together with the 0.3 seconds below, this pins the popup to between 2.1 and 2.4 seconds
    // after the last tray.
    RunSeconds(2.1f);
    EXPECT_THAT(game.TakeSounds(), testing::Contains("sfx_gift_level"));
    EXPECT_EQ(CountLogLines("Reward sprite missing"), 0);
    EXPECT_FALSE(Shows("Level"));
    EXPECT_FALSE(Find<ColorTraySystem>().GetNode().IsActive());
    EXPECT_THAT(OpenScreens(), IsEmpty());
    RunSeconds(0.3f);
    EXPECT_THAT(OpenScreens(), ElementsAre("Win"));
}

TEST_F(LevelFlowTest, AFullQueueLosesOnceAndAReviveClearsItAndOpensATray) {
    StartLevel(PlainLevel);
    PlayToTheEnd(/*wisely=*/false);
    ASSERT_EQ(State().gameState, "Lose");
    // Repeats a trigger for losing after the loss. One popup and one log line show that it was
    // ignored.
    Manager().SetQueueAmount(0);
    WaitForScreen("Revive");
    EXPECT_THAT(OpenScreens(), ElementsAre("Revive"));
    EXPECT_EQ(CountLogLines("lose_no_more_move_level_8"), 1);

    Core::CloseAll();
    Manager().TryToReviveFromSpecialDeal();
    WaitForState(GameStateEnum::Playing);
    Settle();
    EXPECT_EQ(Counters().ReviveTimes(), 1);
    EXPECT_EQ(Manager().LastLoseType(), ELoseBy::Retry);
    EXPECT_EQ(CountLogLines("revive_heart_level_8"), 1);
    // Counts the trays that are not locked.
    EXPECT_EQ(std::ranges::count(State().trays, false, &TraySnapshot::locked), 3);
    // One more tape must fit without losing at once, whichever kind is left.
    EXPECT_TRUE(Peel(/*intoTray=*/true) || Peel(/*intoTray=*/false));
    EXPECT_EQ(State().gameState, "Playing");
}

TEST_F(LevelFlowTest, AReviveThatCannotHelpOpensLose) {
    StartLevel(2);
    // A loss of this kind has nothing that a revive could mend, so accepting the offer leads on to
    // the Lose screen.
    Manager().HandleLose(ELoseBy::Other);
    WaitForScreen("Revive");
    Core::CloseAll();
    Manager().TryToReviveFromPopup();
    WaitForScreen("Lose");
    EXPECT_EQ(State().gameState, "Lose");
}

TEST_F(LevelFlowTest, ATimeReviveAddsTimeAndGivesTheScreenBack) {
    StartLevel(2);
    Manager().HandleLose(ELoseBy::TimeUp);
    WaitForScreen("Revive");
    Core::CloseAll();
    // The mask outlives the closed popup. The revive itself has to lift it, or the level would run
    // but take no touch.
    ASSERT_TRUE(IsMasked());
    Manager().TryToReviveFromPopup(/*isFromAds=*/true);
    EXPECT_EQ(State().gameState, "Playing");
    EXPECT_GT(Counters().RemainingTime(), 0);
    EXPECT_FALSE(IsMasked());
}

TEST_F(LevelFlowTest, ADealsLateReviveLeavesAReplayedLevelAlone) {
    StartLevel(2);
    Manager().HandleLose(ELoseBy::OutOfMove);
    Manager().TryToReviveFromSpecialDeal();
    // Replays while the revive is still pending. The three seconds give it time to arrive, and
    // neither a popup nor the revive count may show it.
    Manager().ReplayLevel();
    RunSeconds(3);
    EXPECT_THAT(OpenScreens(), IsEmpty());
    EXPECT_EQ(Counters().ReviveTimes(), 0);
}

TEST_F(LevelFlowTest, NoLossFollowsTheLastTapeOrTheWin) {
    StartLevel(2);
    // Counts the tapes alone and leaves the trays open, so the level is neither won nor able to
    // lose: a queue amount of 0 must now be harmless.
    while (Counters().CompletedTapes() < Counters().TotalTapes())
        Manager().AddCompletedTape();
    Manager().SetQueueAmount(0);
    EXPECT_EQ(State().gameState, "Playing");

    CountAllTrays();
    // Comes after the win is decided but before its screen is open, so a late loss could still put
    // up the wrong popup.
    Manager().HandleLose(ELoseBy::OutOfMove);
    WaitForScreen("Win");
    EXPECT_THAT(OpenScreens(), ElementsAre("Win"));
    EXPECT_EQ(State().gameState, "Win");
}

TEST_F(LevelFlowTest, ARoutedTapeStartsPlayButUndoesNoLoss) {
    LoadLevel(2);
    // Two frames in, the HUD is still sliding and the level is being prepared; the completed tape
    // is what starts play.
    RunFrames(2);
    Manager().AddCompletedTape();
    EXPECT_EQ(State().gameState, "Playing");
    Manager().HandleLose(ELoseBy::OutOfMove);
    Manager().AddCompletedTape();
    // Nor does the end of the HUD's slide.
    RunSeconds(2);
    EXPECT_EQ(State().gameState, "Lose");
}

TEST_F(LevelFlowTest, TheStuckWinCheckCountsOneTrayButNotInAReplayedLevel) {
    StartLevel(2);
    Manager().RecheckStuckWin();
    RunSeconds(1);
    Manager().ReplayLevel();
    // One second had passed before the replay, so the old check would have come due within these
    // seven and counted a tray in the new level.
    RunSeconds(7);
    EXPECT_EQ(Counters().EntitiesReached(), 0);

    Manager().RecheckStuckWin();
    // The check acts between 5.9 and 6.4 seconds after the call, and adds one tray only.
    RunSeconds(5.9f);
    EXPECT_EQ(Counters().EntitiesReached(), 0);
    RunSeconds(0.5f);
    EXPECT_EQ(Counters().EntitiesReached(), 1);

    Manager().ForceWinFromAllTapesCleared();
    EXPECT_EQ(State().gameState, "Win");
    EXPECT_EQ(State().level, 3);
}

TEST_F(LevelFlowTest, AWonLevelIsNeitherReplayedNorGivenUp) {
    StartLevel(GiftLevel);
    const int energy = State().energy;
    CountAllTrays();
    // Falls between the last tray and the popup. The win is decided, so neither the replay nor
    // giving up may take effect or cost energy.
    RunSeconds(1);
    Manager().ReplayLevel();
    Manager().BackToHome({.endSession = true});
    WaitForScreen("Win");
    EXPECT_EQ(State().gameState, "Win");
    EXPECT_EQ(State().energy, energy);

    // Leaving without a charge is the ordinary way out of a won level, and still works.
    Manager().BackToHome({.isLoseEnergy = false});
    WaitForScene("Home");
}

TEST_F(LevelFlowTest, ALevelThatWasGivenUpIsChargedOnceAndNeitherLostNorWonDuringTheFade) {
    StartLevel(2);
    const int energy = State().energy;
    Manager().BackToHome({.endSession = true});
    // The second call arrives during the fade and must not charge again. The replay, the loss and
    // the trays after it must not change the outcome either.
    Manager().BackToHome({.endSession = true});
    Manager().ReplayLevel();
    Manager().HandleLose(ELoseBy::OutOfMove);
    CountAllTrays();
    EXPECT_EQ(State().gameState, "Playing");
    WaitForScene("Home");
    EXPECT_EQ(State().energy, energy - 1);
    EXPECT_EQ(State().level, 2);
}

TEST_F(LevelFlowTest, AReplayRebuildsTheLevelLeavesNothingBehindAndKeepsTheTimePlayed) {
    StartLevel(2);
    const Snapshot fresh = State();
    // Stops at two thirds, so 12 tapes would give 8: enough for parts to have fallen, with the
    // level still unfinished.
    while (State().completedTapes < fresh.totalTapes * 2 / 3)
        ASSERT_TRUE(Peel(/*intoTray=*/true) || Peel(/*intoTray=*/false));
    // Not followed by Settle, so a tape is still on its way when the level is rebuilt.
    ASSERT_TRUE(TapTape([](const TapeSnapshot&) { return true; }));
    const float played = Manager().GetPlayTime();

    Manager().ReplayLevel();
    EXPECT_EQ(State().gameState, "Preparing");
    EXPECT_EQ(Manager().GetPlayTime(), played);
    WaitForState(GameStateEnum::Playing);
    RunSeconds(3);
    EXPECT_TRUE(Shows("0/" + std::to_string(fresh.totalTapes)));
    EXPECT_EQ(State().energy, fresh.energy - 1);
    EXPECT_EQ(State().tapes.size(), fresh.tapes.size());
    // Inactive nodes are searched too, as a part that was merely hidden would otherwise go
    // unnoticed.
    EXPECT_EQ(Count(FindAllInScene<ModelPartController>(Inactive::Include)), 0) << "fallen parts";

    PlayToTheEnd(/*wisely=*/true);
    EXPECT_EQ(State().level, 3);
}

TEST_F(LevelFlowTest, OnlyGivingUpCostsEnergyOnTheWayHome) {
    struct Case {
        HomeOptions options;
        int cost;
    };
    // Energy is lost only when the session ends with the other options at their defaults. Ending
    // it as a quit, or with the loss switched off, is free, and so is going home without ending
    // it.
    for (const auto& [options, cost] : {Case{{}, 0}, Case{{.endSession = true, .isLoseEnergy = false}, 0},
                                        Case{{.endSession = true, .isQuit = true}, 0}, Case{{.endSession = true}, 1}}) {
        StartLevel(2);
        const int energy = State().energy;
        Manager().BackToHome(options);
        WaitForScene("Home");
        // Starts the game again from its store, to show that the cost was saved and is not taken
        // once more at the next launch.
        game.Kill();
        WaitForScene("Home");
        EXPECT_EQ(State().energy, energy - cost);
    }
}

TEST_F(LevelFlowTest, BoostersAreRefusedWithAToastOrWhileAnotherWorksOrOnceTheLevelIsOver) {
    StartLevel(PlainLevel);
    int used = 0;
    int refused = 0;
    const Action use = [&] { ++used; };

    // No tape is waiting in a level just begun, so the broom has nothing to clear and calls the
    // second action instead of the first.
    Manager().UseBoosterBroom(use, [&] { ++refused; });
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("没有可清除的胶带"));
    EXPECT_EQ(refused, 1);

    for (int hammers = 1; hammers <= 2; ++hammers) {
        Manager().UseBoosterHammer(use);
        // Asked for while the hammer still works. The count stays equal to the number of hammers,
        // so the scissors were turned down.
        Manager().UserBoosterScissors(use);
        EXPECT_EQ(used, hammers);
        Settle();
    }
    // Two hammers have filled the slots, so the third is refused with a toast.
    Manager().UseBoosterHammer(use);
    RunSeconds(0.5f);
    EXPECT_TRUE(Shows("槽位已满"));

    Manager().HandleLose(ELoseBy::OutOfMove);
    Manager().UserBoosterScissors(use);
    EXPECT_EQ(used, 2);
    EXPECT_EQ(Counters().BoosterUsed(), 2);
}

TEST_F(LevelFlowTest, DelayedActionsCountUnscaledSecondsOrFrames) {
    StartLevel(1);
    // Stops scaled time, so a delay that counted it would never end.
    World::Current().SetTimeScale(0);
    std::string order;
    Manager().StartDelayAction(0.11f, [&] { order += "seconds "; });
    Manager().StartDelayAction(Frames{2}, [&] { order += "frames "; });
    Manager().StartDelayAction(0, [&] { order += "now "; });
    // The delay of 0.11 seconds must end after the sixth frame and by the seventh, as it does with
    // frames of 1/60 second: 0.1 and then about 0.117.
    RunFrames(6);
    EXPECT_EQ(order, "now frames ");
    RunFrames();
    EXPECT_EQ(order, "now frames seconds ");
}

} // namespace
} // namespace peelbox
