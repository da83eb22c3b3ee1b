/*
 * Plays several levels to a win with random input while checking the tape counts as frames pass. A
 * round's seed feeds both the game and the player's dice. The test body picks one action at a time
 * until the level is won or a check fails. Meanwhile CheckFrame, connected to a phase of the
 * world's frame, compares what the model, queue, trays and counters say. A loss goes through
 * Revive, after which play goes on.
 */
#include "e2e/trays/TrayAreaTest.h"
#include "game/framework/Core.h"
#include "game/tape/TapeManager.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/TapeVisual.h"

namespace peelbox {
namespace {

struct Round {
    int level;
    int seed;
};

// GoogleTest finds this through the namespace of Round, and PrintToStringParamName turns its text
// into the test's name, such as Level2Seed1. Keep spaces and punctuation out, as test names do not
// allow them.
void PrintTo(const Round& round, std::ostream* out) {
    *out << "Level" << round.level << "Seed" << round.seed;
}

/// A frantic player on the shipped levels, who taps and turns at random, uses every booster, replays once, and always
/// revives.
class RandomPlayTest : public TrayAreaTest, public testing::WithParamInterface<Round> {
protected:
    void Act() {
        // A blind tap can land on a lock's button.
        if (IsOpen("BuyBooster"))
            Core::CloseAll();

        const int roll = _dice.Range(0, 100);
        // Rolls below 78 tap and those from 78 to 93 drag. The rest let some frames pass, unless a
        // second roll of 0 picks a booster.
        if (roll < 78)
            TapSomeTape();
        else if (roll < 94)
            game.Drag({270, 560}, engine::Vec2(270, 560) + _dice.InsideUnitCircle() * 200.0f, 3);
        else if (_dice.Range(0, 4) == 0)
            UseSomeBooster();
        else
            RunFrames(_dice.Range(1, 30));
    }

    void TapSomeTape() {
        std::vector<const TapeView*> tapes;
        // Blocked tapes join the choice only on a roll of 0, so taps on them are tried, but
        // seldom.
        const bool avoidsBlocked = _dice.Range(0, 10) > 0;
        for (const TapeView* tape : Level().GetTapeManager()->Tapes()) {
            if (!avoidsBlocked || !tape->IsBlocked())
                tapes.push_back(tape);
        }
        // With no tape to choose, time must still pass for the level to move on.
        if (tapes.empty())
            RunFrames();
        else
            TapMiddleOf(*_dice.Pick(tapes));
    }

    void UseSomeBooster() {
        const int roll = _dice.Range(0, 8);
        if (roll < 3)
            Level().UseBoosterBroom();
        else if (roll < 6)
            Level().UserBoosterScissors();
        else if (roll < 7)
            Level().UseBoosterHammer();
        else if (Trays().CanUseUI())
            Trays().TryUnlockTrayByTouch(Trays().GetFirstLockedTray());
    }

    /// A loss leaves everything at rest, so that no win can follow it.
    void Revive() {
        WaitForScreen("Revive");
        RunSeconds(1);
        ASSERT_TRUE(IsGameState(GameStateEnum::Lose));
        ASSERT_EQ(Trays().GetAvailableQueueSlotCount(), 0);
        Core::CloseAll();
        Level().TryToReviveFromPopup();
    }

    void CheckFrame() {
        // Once a check has failed, later frames would only repeat the failure.
        if (HasFailure() || IsGameState(GameStateEnum::Win))
            return;
        ASSERT_EQ(CountTapes(), Counters().TotalTapes()) << Row() << " / " << Queue();
        // A tape counts as completed once it has left the model, even if its tray is not full:
        // with 12 tapes and 7 still on the model, 5 must be completed.
        ASSERT_EQ(Counters().CompletedTapes() + Level().GetTapeManager()->GetRemainingTapeCount(),
                  Counters().TotalTapes());
        ASSERT_EQ(engine::Count(Trays().GetNode().FindAllInChildren<TapeVisual>()), CountBookedTapes());
        if (IsGameState(GameStateEnum::Lose)) {
            ASSERT_FALSE(Trays().IsBusy() || Trays().IsPlayingBoosterAnim());
        }

        // With no slot free no tap is taken, so the level must soon decide or free one.
        _framesWithoutSlot = IsGameState(GameStateEnum::Playing) && !Trays().CanUseUI() ? _framesWithoutSlot + 1 : 0;
        ASSERT_LT(_framesWithoutSlot, 10 * Playtest::FramesPerSecond) << Row() << " / " << Queue();
    }

private:
    /// The rolls that should be on show.
    static int CountBookedTapes() {
        int count = Trays().CurrentQueueCount() + Trays().SweptTapeCount();
        for (const auto* trays : {&Trays().ActiveTrays(), &Trays().TemporaryTrays()}) {
            // A tray without a view has no rolls to show, so its tapes are left out.
            for (const auto& tray : *trays)
                count += tray->Visual() ? tray->CurrentTapeCount() : 0;
        }
        return count;
    }

    // Seeded from the round, so that a failing round makes the same choices when run again.
    engine::Random _dice{static_cast<std::uint64_t>(GetParam().seed)};
    int _framesWithoutSlot = 0;
};

TEST_P(RandomPlayTest, NoTapeIsLostAndTheLevelIsWon) {
    game.Options().seed = GetParam().seed;
    StartLevel(GetParam().level);
    const engine::Object watcher;
    // Connected after StartLevel, because CheckFrame reads the level's trays and counters.
    engine::World::Current().At(engine::FramePhase::SceneLoad).Connect(&watcher, [this] { CheckFrame(); });

    constexpr int ReplayAt = 60;
    constexpr int MaxActions = 20000;
    // An ASSERT in CheckFrame or Revive returns from that method alone, so the loop has to look at
    // HasFailure itself.
    for (int action = 0; !IsGameState(GameStateEnum::Win) && !HasFailure(); ++action) {
        ASSERT_LT(action, MaxActions) << "stalled at " << Row() << " / " << Queue();
        if (IsGameState(GameStateEnum::Lose))
            Revive();
        else if (action == ReplayAt)
            Level().ReplayLevel();
        else
            Act();
    }

    // Counted before the win screen is awaited, so that a loss logged after the win shows up as a
    // difference.
    const int losses = CountLogLines("You Lose!");
    WaitForScreen("Win");
    RunSeconds(2);
    EXPECT_FALSE(IsOpen("Revive"));
    EXPECT_EQ(CountLogLines("You Lose!"), losses);
    EXPECT_EQ(CountLogLines("You Win!"), 1);
    EXPECT_EQ(CountLogLines("OnRollSuccess aborted"), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, RandomPlayTest,
                         testing::Values(Round{2, 1}, Round{4, 2}, Round{6, 3}, Round{8, 4}, Round{9, 5}, Round{10, 6}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace peelbox
