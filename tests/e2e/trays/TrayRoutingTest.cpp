/*
 * Follows tapes from tap to tray or queue on small boards, and checks the trays' layout, winning,
 * losing, replaying and unlocking. Each test starts a board with Play, taps by colour, waits for
 * motion to end or for a certain moment within it, then compares the Row and Queue strings with
 * the counters. The order of the letters in a board decides which colours get the first trays.
 */
#include "e2e/trays/TrayAreaTest.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {
namespace {

using TrayRoutingTest = TrayAreaTest;

std::vector<float> TrayXs(const Snapshot& state) {
    std::vector<float> xs(state.trays.size());
    std::ranges::transform(state.trays, xs.begin(), &TraySnapshot::x);
    return xs;
}

TEST_F(TrayRoutingTest, TheFirstLevelsHaveFewerTraysAndSlots) {
    const struct {
        int level;
        const char* row;
        const char* queue;
        // Places are 1.24 apart and centred on 0, so two trays stand at -0.62 and 0.62, and four
        // reach out to 1.86 on either side.
        std::vector<float> xs;
    } cases[] = {{1, "R0 O0", ".....", {-0.62f, 0.62f}},
                 {2, "R0 O0 # #", ".....", {-1.86f, -0.62f, 0.62f, 1.86f}},
                 {PlainLevel, "R0 O0 # #", ".....#", {-1.86f, -0.62f, 0.62f, 1.86f}}};
    for (const auto& test : cases) {
        Play("RRRRRROOO", {.level = test.level});
        EXPECT_EQ(Row(), test.row) << test.level;
        EXPECT_EQ(Queue(), test.queue) << test.level;
        EXPECT_EQ(TrayXs(State()), test.xs) << test.level;
        // The next case calls Play, which starts the game again.
        game.Quit();
    }
}

TEST_F(TrayRoutingTest, TapesFillTraysAndTheQueueUntilTheLevelIsWon) {
    Play("RRROOOYYY");
    Tap("YRY");
    Settle();
    // Neither open tray is yellow, so both yellow tapes wait in the queue while the red one goes
    // to its tray.
    EXPECT_EQ(Row(), "R1 O0 # #");
    EXPECT_EQ(Queue(), "YY...#");
    EXPECT_EQ(Counters().RemainingQueues(), 3);
    EXPECT_EQ(std::ranges::count(game.TakeSounds(), "sfx_tape_placed"), 3);

    Tap("RR");
    // The row counts a tape as soon as it is routed, so R3 can be seen before the tray is
    // complete.
    WaitFor("the third tape to be routed", [] { return Row() == "R3 O0 # #"; });
    EXPECT_EQ(Counters().EntitiesReached(), 0) << "a tray completes only when its tapes have landed";
    Settle();
    // The yellow tray took the red one's place and drew both waiting tapes out of the queue.
    EXPECT_EQ(Row(), "Y2 O0 # #");
    EXPECT_EQ(Queue(), ".....#");
    EXPECT_THAT(game.TakeSounds(), testing::Contains("sfx_tray_complete"));

    Tap("Y");
    Settle();
    EXPECT_EQ(Row(), "_ O0 # #");
    // The orange tray keeps its old place and does not close the gap.
    EXPECT_FLOAT_EQ(State().trays.front().x, -0.62f);
    Tap("OOO");
    WaitForState(GameStateEnum::Win);
    EXPECT_EQ(Counters().EntitiesReached(), 3);
}

TEST_F(TrayRoutingTest, TwoQuickTapsCannotBothHaveTheLastSlot) {
    Play("RRROOOYYYBBB");
    Tap("YYBB");
    Settle();
    Tap("YB");
    Settle();
    // Four slots were taken, so the yellow tap gets the fifth and the blue one is refused. That
    // blue tape stays on the model, which keeps the total at 12: 5 queued and 7 on the model.
    EXPECT_EQ(Queue(), "YYBBY#");
    EXPECT_EQ(CountTapes(), 12);
    EXPECT_TRUE(IsGameState(GameStateEnum::Lose));
}

TEST_F(TrayRoutingTest, ATapThatWasBoundForTheQueueMayEndInATray) {
    // The slow peel lets the yellow tray finish its drop before the tape arrives.
    Play("RRROOOYYY", {.peelSeconds = 2});
    Tap("RRR");
    WaitFor("the yellow tray", [] { return Row() == "Y0 O0 # #"; });
    Tap("Y");
    EXPECT_EQ(Trays().AmountPeelingTapeIntoQueue(), 1) << "the tray is still dropping";
    Settle();
    EXPECT_EQ(Row(), "Y1 O0 # #");
    // Three red tapes and one yellow: a tape counts even though its tray is not full.
    EXPECT_EQ(Counters().CompletedTapes(), 4);
}

TEST_F(TrayRoutingTest, TheLastTapeInTheLastSlotWinsWithoutALoss) {
    // Yellow, blue and green have too few tapes for a tray, so these five fill the queue just as
    // the model runs out.
    Play("RRROOOYYBBG");
    Tap("RRROOOYYBBG");
    WaitForState(GameStateEnum::Win);
    RunSeconds(1);
    EXPECT_EQ(Queue(), "YYBBG#");
    EXPECT_EQ(CountLogLines("You Lose!"), 0);
}

TEST_F(TrayRoutingTest, AReplayDuringATraysDropLeavesEveryViewUsable) {
    Play("RRROOOYYY");
    Tap("RRR");
    WaitFor("the yellow tray", [] { return Row() == "Y0 O0 # #"; });
    const engine::Handle<TrayVisual> dropping = Trays().ActiveTrays().front()->Visual();
    ASSERT_TRUE(dropping->IsPlayingAppearAnim());

    Level().ReplayLevel();
    WaitForState(GameStateEnum::Playing);
    // The view outlives the replay, but its drop must have been cut short.
    EXPECT_FALSE(dropping->IsPlayingAppearAnim());
    Tap("RO");
    Settle();
    EXPECT_EQ(Row(), "R1 O1 # #");
    // Inactive views count too, so a replay that left extra ones behind would show here.
    EXPECT_EQ(engine::FindAllInScene<TrayVisual>(engine::Inactive::Include).size(), 5);
}

TEST_F(TrayRoutingTest, ATrayIsSoldOnlyWhenAColorCanHaveIt) {
    Play("RRROOOYYYBBB");
    Tap("YYYB");
    Settle();
    // This tray is already open, so there is nothing to unlock.
    EXPECT_FALSE(Trays().TryUnlockTrayByTouch(Trays().ActiveTrays().front()->Visual()));
    // Yellow would be cheaper, but none of it is left on the model.
    EXPECT_TRUE(Trays().TryUnlockTrayByTouch(Trays().GetFirstLockedTray(), true));
    Settle();
    EXPECT_EQ(Row(), "R0 O0 B1 #");

    ASSERT_TRUE(Trays().CanUnlockNewTray());
    Press("btnUnlockTray");
    RunSeconds(0.5f);
    // Red, orange and blue have their trays and no yellow is left on the model, so no colour could
    // use the last place. The player gets a message instead of the purchase screen.
    EXPECT_TRUE(Shows("暂时无法购买新托盘"));
    EXPECT_FALSE(IsOpen("BuyBooster"));
    EXPECT_FALSE(Trays().TryUnlockTrayByTouch(Trays().GetFirstLockedTray()));
    EXPECT_EQ(Row(), "R0 O0 B1 #");
}

} // namespace
} // namespace peelbox
