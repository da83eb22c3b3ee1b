/*
 * Checks how a tape is peeled by a rolling roll, how a stuck roll turns back at its blocker, and
 * how a finished roll flies to its slot. The fixture builds a small model, and the tests start a
 * run on the animator, let frames pass and watch callbacks, peel progress and leftover nodes.
 * Stuck runs share one helper that waits until the roll has come back.
 */
#include "engine/render/MeshRenderer.h"
#include "game/tape/StuckColliders.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/RollPath.h"
#include "game/tape/roll/TapePeelRollAnimator.h"
#include "game/tape/roll/TapeVisual.h"
#include "support/Near.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using engine::Node;
using engine::Vec3;

/// A tape from x = 0 to 2, with a blocking part across it at x = 1.5, and something harmless before that.
class RollTest : public WorldTest {
protected:
    // The strip repeats its point at x = 1, so its path has a stretch of no length. Floor is
    // neither on the ModelParts layer nor listed as a blocker; Lid is both.
    Node& model = Instantiate(R"({"TapePeelRollAnimator": {}, "children": [
        {"name": "Strip", "TapeView": {"tapeWidth": 0.3, "overlappedBlockers": ["Lid"],
                                       "path": {"clickPoints": [[0, 0, 0], [1, 0, 0], [1, 0, 0], [2, 0, 0]]}}},
        {"name": "Floor", "position": [0.5, 0, 0], "BoxCollider": {"size": 0.1}},
        {"name": "Lid", "layer": "ModelParts", "position": [1.5, 0, 0], "BoxCollider": {"size": 0.1},
         "children": [{"name": "First", "position": [0, 1, 0]}, {"name": "Second"}]},
        {"name": "Pathless", "TapeView": {}}]})");
    TapePeelRollAnimator& animator = *model.Get<TapePeelRollAnimator>();
    TapeView& tape = *model.Find("Strip")->Get<TapeView>();
    Node& lid = *model.Find("Lid");

    /// Plays a stuck run to its end, and tells how far the tape was peeled at the turn.
    float StuckAt(TapePeelRollAnimator::StuckOptions options) {
        // Stays at -1 if the roll comes back without ever reporting a blocker.
        float turnedAt = -1;
        bool isBack = false;
        options.onStuck = [&] { turnedAt = tape.PeelProgress(); };
        options.onStuckReturn = [&] { isBack = true; };
        animator.PlayStuck(tape, options);
        EXPECT_TRUE(RunUntil([&] { return isBack; }));
        return turnedAt;
    }
};

TEST_F(RollTest, APeelRollsAtItsSpeedAndHandsTheRollOverBeforeItCompletes) {
    engine::Handle<Node> roll;
    std::optional<Vec3> endedAt;
    RunFrames();
    // The handle is set only if the roll is passed on before completion. In the wrong order it
    // stays empty, and the check on it at the end fails.
    animator.Play(tape, {.peelFromEnd = true,
                         .retainRoll = true,
                         .onRollRetain = [&](Node* retained) { roll = endedAt ? nullptr : retained; },
                         .onComplete = [&](Vec3 point) { endedAt = point; }});
    RunFrames(59);
    // After 59 frames half of the two-unit tape is peeled; the other half must follow within 1.1
    // seconds.
    EXPECT_NEAR(tape.PeelProgress(), 0.5f, 0.01f);
    EXPECT_TRUE(tape.PeelFromEnd());

    ASSERT_TRUE(RunUntil([&] { return endedAt.has_value(); }, 1.1f));
    // Peeling from the end finishes at the tape's first point.
    EXPECT_THAT(*endedAt, IsNear(Vec3(0)));
    // Stopping afterwards must not take away a roll that was already handed over.
    animator.Stop(tape);
    RunFrames();
    ASSERT_TRUE(roll);
    EXPECT_EQ(roll->Parent(), nullptr);
}

TEST_F(RollTest, ARunThatCannotStartIsCancelledAndOneThatIsReplacedIsSilent) {
    int cancels = 0;
    int completions = 0;
    const TapePeelRollAnimator::PeelOptions options{.onComplete = [&](Vec3) { ++completions; },
                                                    .onCancel = [&] { ++cancels; }};
    animator.Play(*model.Find("Pathless")->Get<TapeView>(), options);
    // The cancel arrives during the call to Play, before a frame has run.
    EXPECT_EQ(cancels, 1);

    animator.Play(tape, options);
    const engine::Handle<Node> firstRoll = animator.GetRollForTape(&tape);
    // Starting again on the same tape drops the first run together with its roll. It reports
    // neither a cancel nor a completion, so the counters show just the second run.
    animator.Play(tape, options);
    RunSeconds(2.2f);
    EXPECT_FALSE(firstRoll);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tape.GetNode().ChildCount(), 0);
}

TEST_F(RollTest, AStuckRollTurnsAtItsBlockerOnlyAndLeavesEverythingAsItWas) {
    // Lid's near face is at x = 1.45, a share of 0.725, and the roll touches it somewhat earlier.
    // A turn at Floor would have come near 0.25.
    EXPECT_THAT(StuckAt({}), testing::AllOf(testing::Gt(0.55f), testing::Lt(0.75f)));
    RunSeconds(0.5f);
    EXPECT_EQ(tape.PeelProgress(), 0);
    EXPECT_FALSE(tape.IsStuck());
    EXPECT_EQ(tape.GetNode().ChildCount(), 0);
}

TEST_F(RollTest, AStuckRollThatLeapsOverItsBlockerStillJoltsIt) {
    // The second run starts while the lid is still squeezed from the first. It must not take that
    // size for the lid's normal one, or the lid would never grow back to 1.
    for (int run = 0; run < 2; ++run) {
        // So fast a roll can be in front of the thin lid in one step and behind it in the next, so
        // touching it at a single moment is not enough.
        StuckAt({.rollSpeed = 100});
        EXPECT_LT(lid.LocalScale().x, 1);
    }
    RunSeconds(0.3f);
    EXPECT_THAT(lid.LocalScale(), IsNear(Vec3(1)));
    // The jolt must leave the lid's children attached and in place.
    ASSERT_EQ(lid.ChildCount(), 2);
    EXPECT_THAT(lid.Child(0).LocalPosition(), IsNear(Vec3(0, 1, 0)));
}

TEST_F(RollTest, ABlockerWithoutAColliderGetsOneForTheRun) {
    // This tape crosses the strip at x = 0.7, a share of 0.35, and has no collider for the roll to
    // meet.
    Node& across = Instantiate(R"({"name": "Across", "TapeView": {"path": {"points": [[0.7, 0, -1], [0.7, 0, 1]]}}})");
    tape.HigherOverlappingTapes().emplace_back(across.Get<TapeView>());
    const PartList standIns = EnableBlockerCollidersForStuck(tape);
    ASSERT_EQ(standIns.size(), 1u);
    EXPECT_LT(StuckAt({.standIns = standIns}), 0.35f);
    // Called once the run is over, as the roll needs the added colliders until then.
    DisableBlockerCollidersAfterStuck(standIns);
    EXPECT_EQ(world->FindNode("_RuntimeStuckColliders_Across"), nullptr);
}

TEST(RollPath, MeasuresWhereAlongALineAPointIsNearest) {
    const std::vector<Vec3> line{{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 3, 0}};
    EXPECT_EQ(NearestShareAlong(line, {-1, 0, 0}), 0);
    // The line is 1 + 0 + 3 = 4 long. The nearest point is (1, 1, 0), two units along, so the
    // share is 0.5.
    EXPECT_EQ(NearestShareAlong(line, {2, 1, 0}), 0.5f);
    // Both points are the same, and a share of no length has no meaning.
    EXPECT_EQ(NearestShareAlong(std::span(line).subspan(1, 2), {}), std::nullopt);
}

TEST_F(RollTest, AFlightLastsItsTimeAndANewOneReplacesIt) {
    Node& slot = Instantiate(R"({"position": [5, 5, 0], "scale": 2})");
    auto& visual = engine::CreateNode("Roll").Add<TapeVisual>();
    int queueLandings = 0;
    int trayLandings = 0;
    visual.FlyToQueue(&slot, 0.5f, {}, [&] { ++queueLandings; });
    RunFrames(20);
    // Starts while the first flight is still in the air. The first one's landing must then never
    // be reported.
    visual.FlyToTray(&slot, 0.5f, {}, [&] { ++trayLandings; });
    // The landing is due exactly on the 44th frame of the new flight, so nothing may have landed
    // after 43.
    RunFrames(43);
    EXPECT_EQ(trayLandings, 0);
    RunFrames();
    EXPECT_EQ(trayLandings, 1);
    EXPECT_EQ(queueLandings, 0);
    EXPECT_THAT(visual.GetNode().Position(), IsNear(slot.Position()));
    EXPECT_THAT(visual.GetNode().LocalScale(), IsNear(Vec3(0.82f)));
}

} // namespace
} // namespace peelbox
