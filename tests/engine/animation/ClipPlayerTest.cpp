/*
 * Checks that the clip player keeps time, raises events, changes clips and switches skins. One
 * figure with three clips is built for each test, and the constructor's listener writes every
 * event into a trace, so that a single string comparison covers both order and count.
 */
#include "engine/animation/ClipPlayer.h"

#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Clips : public WorldTest {
protected:
    Clips() {
        player.EventRaised().Connect(nullptr, [this](const std::string& name) { trace += name + " "; });
    }

    // The members below are initialized in this order: the player and the hat are looked up in the
    // figure, so they must come after it.
    Node& figure =
        Instantiate(R"({"ClipPlayer": {"defaultClip": "Idle", "skins": {"1": ["Hat"], "2": ["Cap"]}, "skin": "1",
        "clips": {
          "Idle": {"loop": true, "events": [[0, "Begin"], [0.5, "Half"]],
                   "tracks": {"Hat:offset": [[0, [0, 0]], [1, [0, 10]]]}},
          "Use": {"tracks": {"scale": [[0, 2], [1, 4, "InQuad"]]}},
          "Odd": {"tracks": {"Boot:scale": [[0, 1]], "glow": [[1, 1]]}}}},
        "children": [{"name": "Hat", "position": [5, 5, 0]}, {"name": "Cap"}]})");
    ClipPlayer& player = *figure.Get<ClipPlayer>();
    Node& hat = *figure.Find("Hat");
    std::string trace;
};

} // namespace

TEST_F(Clips, ALoopRaisesItsEventsEachTimeRoundAndDoesNotDrift) {
    RunSeconds(2.25f);
    EXPECT_EQ(trace, "Begin Half Begin Half Begin ");
    // 2.25 seconds is a quarter into the third round, so the offset is 2.5, added to the hat's own
    // height of 5.
    EXPECT_THAT(hat.LocalPosition(), IsNear(Vec3(5, 7.5f, 0)));
}

TEST_F(Clips, AClipHoldsItsLastPoseCompletesOnceAndHandsOverToTheQueue) {
    player.SetSpeed(2);
    player.Play("Use", {.onComplete = [&] { trace += "done "; }});
    player.Queue("Idle");
    // The first pose is applied by Play itself, before a frame has run.
    EXPECT_EQ(figure.LocalScale().x, 2);
    RunSeconds(0.25f);
    // At double speed 0.25 seconds is halfway, where InQuad gives 0.25: 2 + 0.25 * 2 = 2.5.
    EXPECT_NEAR(figure.LocalScale().x, 2.5f, 1e-3f);
    RunSeconds(0.3f);
    // Idle is playing by now but has no scale track, so the last scale of Use remains.
    EXPECT_EQ(figure.LocalScale().x, 4);
    EXPECT_EQ(trace, "done Begin ");
}

TEST_F(Clips, ATriggerReturnsToTheDefaultClipAndRunsOnRealTimeWhenAsked) {
    world->SetTimeScale(0);
    player.SetTrigger("Use");
    RunSeconds(2);
    // With the time scale at 0 the clip makes no progress, however long it runs.
    EXPECT_EQ(player.CurrentClip(), "Use");
    player.SetUnscaled(true);
    RunSeconds(1);
    EXPECT_EQ(player.CurrentClip(), "Idle");
}

TEST_F(Clips, AnEventMayDeactivateThePlayer) {
    player.EventRaised().Connect(nullptr, [&](const std::string&) { figure.SetActive(false); });
    RunSeconds(1);
    // Half, due at 0.5 seconds, must not follow once the figure is inactive.
    EXPECT_EQ(trace, "Begin ");
    EXPECT_FALSE(player.IsPlaying());
    // Sampling sets a pose directly, even on an inactive figure.
    player.Sample("Use", 1);
    EXPECT_EQ(figure.LocalScale().x, 4);
}

TEST_F(Clips, ASkinShowsOnlyItsOwnNodes) {
    EXPECT_FALSE(figure.Find("Cap")->IsActive());
    player.SetSkin("2");
    EXPECT_FALSE(hat.IsActive());
    EXPECT_TRUE(figure.Find("Cap")->IsActive());
}

TEST_F(Clips, WhatCannotBeAnimatedIsReportedOnce) {
    player.Play("Odd");
    // The faulty tracks are met on many frames, yet each may be reported only once.
    RunSeconds(2);
    player.Play("Missing");
    EXPECT_EQ(TakeErrors("\"Boot\""), 1);
    EXPECT_EQ(TakeErrors("\"glow\""), 1);
    EXPECT_EQ(TakeErrors("\"Missing\""), 1);
}
