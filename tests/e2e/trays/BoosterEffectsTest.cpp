/*
 * Plays boards written as strings of colour letters and checks what the hammer, broom and scissors
 * do to them. The results are compared as text: Queue() shows waiting tapes with "." for a free
 * slot and "#" for a locked one, Row() gives each tray's colour and count with "_" for an empty
 * place, and TemporaryTrays() lists what the broom has parked. Tap sends tapes off and Settle lets
 * them land, so tests that leave Settle out are looking at a booster or a peel in mid-course.
 */
#include "e2e/trays/TrayAreaTest.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "game/framework/Core.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {
namespace {

class BoosterEffectsTest : public TrayAreaTest {
protected:
    // The first Settle brings the tapes into the queue, where the broom can take them; the second
    // lets the sweep finish.
    void Sweep(std::string_view tapes) {
        Tap(tapes);
        Settle();
        Level().UseBoosterBroom();
        Settle();
    }
};

TEST_F(BoosterEffectsTest, TheHammerOpensASlotAndShowsTheNext) {
    Play("RRROOO");
    Level().UseBoosterHammer();
    // The checks fall at 0.85, 1.0, 1.45 and 1.6 seconds. The slot opens by 1.0, but the animation
    // still runs at 1.45, so an open slot does not mean that the next booster may start.
    RunSeconds(0.85f);
    EXPECT_EQ(Queue(), ".....#");
    RunSeconds(0.15f);
    EXPECT_EQ(Queue(), "......#");
    RunSeconds(0.45f);
    EXPECT_TRUE(Trays().IsPlayingBoosterAnim());
    RunSeconds(0.15f);

    Level().UseBoosterHammer();
    Settle();
    EXPECT_EQ(Queue(), ".......");
    EXPECT_EQ(Counters().TotalQueues(), 7);
    EXPECT_FALSE(Trays().CanUseBoosterHammer());
}

TEST_F(BoosterEffectsTest, NoLevelIsLostUnderARaisedHammer) {
    Play("RRROOOYYYBBB");
    Tap("YYBB");
    Settle();
    // This fifth tape takes the last open slot. The hammer is used while it is on its way, so a
    // sixth slot has to count before the level is judged lost.
    Tap("Y");
    RunSeconds(0.2f);
    Level().UseBoosterHammer();
    Settle();
    EXPECT_EQ(Queue(), "YYBBY.#");
    EXPECT_EQ(CountLogLines("You Lose!"), 0);
}

TEST_F(BoosterEffectsTest, TheBroomClearsTriplesAndParksTheRestOffScreen) {
    Play("RRROOOYYYBBBNNNPPP");
    // The three N leave as a triple and the single Y is parked.
    Sweep("NYNN");
    EXPECT_EQ(Counters().EntitiesReached(), 1);
    EXPECT_EQ(TemporaryTrays(), "Y1");
    Sweep("PBB");
    EXPECT_EQ(TemporaryTrays(), "B2 Y1 P1");
    // The parked Y is joined by these two, 1 + 2 = 3, and the triple leaves from off screen.
    Sweep("YY");
    EXPECT_EQ(TemporaryTrays(), "B2 P1");
    EXPECT_EQ(Counters().EntitiesReached(), 2);

    // They come back for a tray that has gone, and for a place that is opened.
    Tap("RRR");
    Settle();
    EXPECT_EQ(Row(), "B2 O0 # #");
    // Opens the third place, which the parked P fills just as B took over from the finished red
    // tray.
    Trays().TryUnlockTrayOnRevive();
    EXPECT_EQ(Row(), "B2 O0 P1 #");
    for (const auto& tray : Trays().ActiveTrays())
        EXPECT_NEAR(tray->Visual()->GetNode().LocalPosition().x, tray->PosX(), 1e-4f);
    Tap("BOOOPP");
    WaitForState(GameStateEnum::Win);
    // Six colours of three tapes each: none was lost or doubled while parked.
    EXPECT_EQ(CountTapes(), 18);
}

TEST_F(BoosterEffectsTest, TheBroomKeepsRoomForWhatItHasToPutBack) {
    Play("RRROOOYYBBGGG");
    Tap("YYBB");
    Settle();
    Level().UseBoosterBroom();
    // The queue already reads as empty in mid-sweep, though two Y and two B are still to come back
    // to it.
    WaitFor("the sweep", [] { return Queue() == ".....#"; });
    Tap("GGR");
    Settle();
    // Four of the five open slots are kept for the returning tapes, so only one G gets in and the
    // other stays on the board. The order is left open.
    EXPECT_THAT(Queue(), testing::UnorderedElementsAre('Y', 'Y', 'B', 'B', 'G', '#'));
    EXPECT_EQ(Row(), "R1 O0 # #");
    EXPECT_EQ(CountTapes(), 13);
}

TEST_F(BoosterEffectsTest, TraysAreStillReplacedAfterManyTriples) {
    Play("RRROOOBBBYYYYYYYYYYYYYYY");
    // Clears 15 tapes without any tray being completed, so the five triples must not use up the
    // trays still to come.
    for (int triple = 0; triple < 5; ++triple)
        Sweep("YYY");
    Tap("RRR");
    Settle();
    EXPECT_EQ(Row(), "B0 O0 # #");

    Tap("OOO");
    Settle();
    RunSeconds(0.5f);
    // No colour is left to replace the orange tray, so its place stays empty and the remaining
    // tray moves to the middle.
    EXPECT_EQ(Row(), "B0 _ # #");
    EXPECT_FLOAT_EQ(Trays().ActiveTrays().front()->Visual()->GetNode().LocalPosition().x, 0);
}

TEST_F(BoosterEffectsTest, AReviveSweepsTheQueueAndOpensATray) {
    Play("RRROOOYYYBBBNNN");
    Tap("YYBBN");
    WaitForScreen("Revive");
    // The popup is closed first because the revive is called on the level directly instead of
    // through its button.
    Core::CloseAll();
    Level().TryToReviveFromPopup();
    Settle();
    EXPECT_EQ(Queue(), ".....#");
    // Of the swept tapes, the two Y fill the newly opened tray; B and N have none and are parked.
    EXPECT_EQ(Row(), "R0 O0 Y2 #");
    EXPECT_EQ(TemporaryTrays(), "B2 N1");
    EXPECT_TRUE(IsGameState(GameStateEnum::Playing));
}

TEST_F(BoosterEffectsTest, TheScissorsFillTheEmptiestTrayAndPassOverAPeelingTape) {
    Play("RRROOOYYY", {.peelSeconds = 3});
    Tap("O");
    Settle();
    // This tape is still peeling when the scissors start. It has reserved one of the red tray's
    // three places, so they may cut only the other two.
    Tap("R");
    Level().UserBoosterScissors();
    RunSeconds(0.7f);
    EXPECT_EQ(Row(), "R1 O1 # #");
    WaitFor("the scissors to end", [] { return !Trays().IsPlayingBoosterAnim(); });
    EXPECT_EQ(Row(), "R2 O1 # #");
    Settle();
    // The slow peel lands third and completes red, and yellow takes its place. Three red and one
    // orange make the 4 completed tapes.
    EXPECT_EQ(Row(), "Y0 O1 # #");
    EXPECT_EQ(Counters().CompletedTapes(), 4);
}

TEST_F(BoosterEffectsTest, TheScissorsCutNothingWhenAllRoomIsReserved) {
    Play("RRRRRROOOYYYBBB", {.peelSeconds = 4});
    Tap("OYYBB");
    Settle();
    Tap("RRRY");
    Level().UserBoosterScissors();
    ASSERT_TRUE(Trays().IsPlayingBoosterAnim());
    Settle();
    // The taps account for all nine, 5 + 4, so the scissors added none.
    EXPECT_EQ(Counters().CompletedTapes(), 9);
    EXPECT_EQ(CountTapes(), 15);
}

TEST_F(BoosterEffectsTest, AReplayEndsTheBoosterAtWork) {
    Play("RRROOOYYY");
    const engine::Action boosters[] = {[] { Level().UseBoosterHammer(); }, [] { Level().UseBoosterBroom(); },
                                       [] { Level().UserBoosterScissors(); }};
    std::vector<engine::Handle<const engine::Voice>> voices;
    for (const engine::Action& use : boosters) {
        Tap("Y");
        Settle();
        auto& voiceStarted = engine::Service<engine::Mixer>().VoiceStarted();
        // Connected only around the call, so it catches just the sounds that a booster starts at
        // once.
        const auto listener =
            voiceStarted.Connect(nullptr, [&](const engine::Voice& voice) { voices.emplace_back(&voice); });
        use();
        voiceStarted.Disconnect(listener);
        RunSeconds(0.3f);
        ASSERT_TRUE(Trays().IsPlayingBoosterAnim());

        Level().ReplayLevel({.isLoseEnergy = false});
        EXPECT_FALSE(Trays().IsPlayingBoosterAnim());
        WaitForState(GameStateEnum::Playing);
        // Leaves time for any step of the interrupted booster that is still pending to show up on
        // the fresh board.
        RunSeconds(2);
        EXPECT_EQ(Row(), "R0 O0 # #");
        EXPECT_EQ(Queue(), ".....#");
        EXPECT_EQ(engine::FindInScene<TapeVisual>(), nullptr);
    }
    ASSERT_EQ(voices.size(), 1) << "only the scissors sound at once";
    // The handle may be empty by now; a voice that has gone counts as silent.
    EXPECT_FALSE(voices.front() && voices.front()->IsPlaying());
}

} // namespace
} // namespace peelbox
