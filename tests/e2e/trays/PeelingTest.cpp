/*
 * Follows tapes from the press of a finger to the tray, and the parts that fall when their tapes
 * are gone. PressOn and Release split a tap in two, so a test can cut a tape or lose the level
 * while the finger is down. RemoveLowestSPTapes plays the scissors' part directly on the
 * TapeManager. The second fixture writes its own level, a stack of three parts, and reports which
 * of them still stand after each cut.
 */
#include "e2e/trays/TrayAreaTest.h"
#include "engine/assets/ResourceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "game/tape/TapeManager.h"
#include "game/tape/batch/TapeBatchRenderer.h"
#include "game/tape/roll/TapePeelRollAnimator.h"

#include <fmt/core.h>

namespace peelbox {
namespace {

using enum TapeColorName;
using testing::ElementsAre;

class PeelingTest : public TrayAreaTest {
protected:
    static TapeManager& Model() { return *engine::Handle(Level().GetTapeManager()); }

    void PressOn(const TapeView& tape) {
        // The tape's place in the world is projected to the screen and then turned into picture
        // coordinates, which the simulated finger uses.
        game.Down(
            ScreenToPicture(devices.display, engine::Camera::Main()->WorldToScreenPoint(tape.GetNode().Position())));
        RunFrames(2);
    }

    void Release() {
        game.Up();
        RunFrames();
        Settle();
    }
};

TEST_F(PeelingTest, TwoPeelsShareOneLoopAndEachLandsWithItsOwnSounds) {
    Play("RRROOO");
    // Empties the list, so sounds from the start of the level are not counted.
    game.TakeSounds();
    Tap("RO");
    Settle();
    EXPECT_THAT(game.TakeSounds(), ElementsAre("sfx_tape_peel_start", "sfx_tape_peel_success", "sfx_tape_peel_success",
                                               "sfx_tape_placed", "sfx_tape_placed"));
}

TEST_F(PeelingTest, AReleaseDoesNotPeelWhatTheScissorsTookMeanwhile) {
    Play("RRROOO");
    PressOn(*Model().Tapes().front());
    // Takes the very tape under the finger, so the release has nothing left to peel: one tape is
    // completed, not two.
    ASSERT_EQ(Model().RemoveLowestSPTapes(Red, 1), 1);
    Release();
    EXPECT_EQ(Counters().CompletedTapes(), 1);
    EXPECT_EQ(CountTapes(), 6);
}

TEST_F(PeelingTest, AReleaseAfterTheLossPeelsNothing) {
    Play("RRROOOYYBBG");
    Tap("YYBBG");
    // The finger goes down before the five queued tapes have decided the level and comes up only
    // after the loss.
    PressOn(*Model().Tapes().front());
    WaitForState(GameStateEnum::Lose);
    Release();
    EXPECT_EQ(Row(), "R0 O0 # #");
}

TEST_F(PeelingTest, ACutTapeLeavesItsBatchForGood) {
    Play("RRROOO");
    auto& batch = Model().GetNode().Add<TapeBatchRenderer>();
    batch.RebuildAll(Model().Tapes());
    const TapeView& tape = *Model().Tapes().front();
    Model().RemoveLowestSPTapes(Red, 1);
    EXPECT_TRUE(Model().GetRollForTape(&tape));
    EXPECT_TRUE(batch.IsDetached(&tape));
    // Cleaning up the batch must leave a cut tape's own renderer off, since its roll has taken
    // over.
    batch.CleanupAll();
    EXPECT_FALSE(tape.GetNode().Get<engine::MeshRenderer>()->IsEnabled());
}

TEST_F(PeelingTest, ACancelledPeelGivesItsRoomBackAndWithoutRollsTheTapeItselfFlies) {
    Play("RRROOO");
    engine::Resources().RemoveFile("Tape.json");
    // Dropping the file alone may leave a loaded copy in use, so unused resources are released
    // too. The peel then finds no roll to show and is cancelled.
    engine::Resources().ReleaseUnused();
    Tap("R");
    EXPECT_FALSE(Trays().IsBusy());
    EXPECT_EQ(Model().GetRemainingTapeCount(), 6);

    // With the animator gone no roll is asked for, and the tape itself makes the flight. The
    // earlier cancelled peel must have given its place back, so this one counts as R1.
    Find<TapePeelRollAnimator>().Destroy();
    Tap("R");
    Settle();
    EXPECT_EQ(Row(), "R1 O0 # #");
}

/// Parts "Top", "Middle" and "Bottom" lie on one another, and each is held by one tape: red, orange and yellow.
class CartonStackTest : public PeelingTest {
protected:
    CartonStackTest() {
        // Writes two sibling nodes, the part and its tape. The third argument lists the parts
        // lying over it, ready quoted; an empty one means nothing is on top. Doubled braces come
        // out as single ones.
        const auto part = [](std::string_view name, std::string_view color, std::string_view under) {
            return fmt::format(R"({{"name": "{0}", "MeshRenderer": {{"mesh": {{"shape": "box", "size": 1}}}},
                                    "ObjectCartonView": {{"overlappingObjects": [{2}]}}}},
                                  {{"name": "{0}Tape", "TapeView": {{"colorId": "{1}"}}}})",
                               name, color, under);
        };
        // The game must be running before the file is added, and the file must be there before
        // StartLevel loads that level.
        game.Start();
        engine::Resources().AddFile(
            fmt::format("level_gd/Level_{}.json", PlainLevel),
            R"({"TapeManager": {"objects": [{"obj": "Top", "tapes": ["TopTape"]}, {"obj": "Middle", "tapes": ["MiddleTape"]},
                                            {"obj": "Bottom", "tapes": ["BottomTape"]}]}, "children": [)" +
                part("Top", "Red", "") + "," + part("Middle", "Orange", R"("Top")") + "," +
                part("Bottom", "Yellow", R"("Middle", "Top")") +
                R"(, {"TapeView": {}}, {"TapeView": {}}, {"TapeView": {"colorId": "Orange"}}]})");
        StartLevel(PlainLevel);
        for (const char* name : {"Top", "Middle", "Bottom"})
            parts.emplace_back(Model().GetNode().Find(name));
    }

    /// Cuts the tapes of that colour, and tells the first letters of the parts that still stand.
    std::string StandingAfterCutting(TapeColorName color) {
        // Three is an upper limit: yellow has a single tape, and cutting stops when the colour
        // runs out.
        Model().RemoveLowestSPTapes(color, 3);
        std::string standing;
        for (const engine::Handle<engine::Node>& part : parts)
            standing += part->IsWithin(&Model().GetNode()) ? part->Name().substr(0, 1) : "";
        return standing;
    }

    // Handles, because the nodes are destroyed during a test; a handle to a destroyed node reads
    // as false.
    PartList parts;
};

TEST_F(CartonStackTest, BarePartsWaitForThoseOverThemAndFallWithThem) {
    // Bottom has lost its tape but lies under Middle and Top, so it waits. Once the red tape goes
    // as well, Top frees Middle and Middle frees Bottom, and all three fall in one go.
    EXPECT_EQ(StandingAfterCutting(Yellow), "TMB");
    EXPECT_EQ(StandingAfterCutting(Orange), "TMB");
    EXPECT_EQ(StandingAfterCutting(Red), "");
}

TEST_F(CartonStackTest, AFallenPartHoldsNothingUpAndEndsWithItsLevel) {
    EXPECT_EQ(StandingAfterCutting(Red), "MB");
    // Middle falls as soon as its own tape is cut, since Top has gone. Bottom is bare of neither:
    // its yellow tape still holds it.
    EXPECT_EQ(StandingAfterCutting(Orange), "B");
    Level().ReplayLevel();
    RunSeconds(3);
    // Covers the parts that had already fallen out of the level's node as well as the one still
    // standing when it was replayed.
    EXPECT_THAT(parts, testing::Each(testing::IsFalse()));
}

} // namespace
} // namespace peelbox
