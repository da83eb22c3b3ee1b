/*
 * Checks easing curves, single tweens and sequences against the world's clock. The fixture has one
 * node to move and a trace into which callbacks write a word each, so a test can compare both the
 * value reached and the order of the callbacks. MoveX is linear, which lets positions be worked
 * out from the elapsed time alone.
 */
#include "engine/tween/NodeTweens.h"
#include "support/Near.h"
#include "support/WorldTest.h"

using namespace engine;

namespace {

class Tweens : public WorldTest {
protected:
    Action Note(std::string word) {
        // The word is copied into the action, which runs long after Note has returned.
        return [this, word] { trace += word + " "; };
    }

    // Passes no owner, so the tween's life depends on its target and on what the tests do to it.
    Tween MoveX(float to, float seconds) {
        return TweenLocalPosition(nullptr, *node, Axis::X, to, seconds).SetEase(Ease::Linear);
    }

    float X() const { return node->LocalPosition().x; }

    Handle<Node> node = &CreateNode("node");
    std::string trace;
};

} // namespace

TEST(Ease, MatchesTheStandardCurves) {
    // For example, InQuad gives 0.5 * 0.5 = 0.25 and OutCubic 1 - 0.5 * 0.5 * 0.5 = 0.875. The
    // Back and Elastic values lie outside 0 to 1, so results must not be clamped. OutBack and
    // InBack mirror each other: 1.0877 = 1 + 0.0877.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutSine, 0.25f, 0.1464f},
        {Ease::OutBack, 0.5f, 1.0877f},     {Ease::InBack, 0.5f, -0.0877f},     {Ease::OutElastic, 0.15f, 1.3536f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutQuint, 0.75f, 0.9844f}, {Ease::OutCirc, 0.5f, 0.866f},
    };
    for (const auto& [ease, t, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-3f) << EnumName(ease);
}

TEST_F(Tweens, StartFromWhereTheyFindTheNodeAfterTheirDelay) {
    const Tween tween = MoveX(4, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("complete"));
    RunSeconds(0.25f);
    // Still within the delay, so the tween has to start from 2 and not from 0. Half a second into
    // its run it stands at 3, and y keeps its 7, because the tween drives one axis.
    node->SetLocalPosition({2, 7, 0});
    RunSeconds(0.75f);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(3, 7, 0)));
    tween.Pause();
    RunSeconds(1);
    tween.Play();
    // Half of the second is left after the pause, which is 30 frames; the first 29 must not
    // complete it.
    RunFrames(29);
    EXPECT_EQ(trace, "start ");
    RunFrames();
    EXPECT_EQ(trace, "start complete ");
    EXPECT_EQ(X(), 4);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Tweens, OnlyUnscaledAndZeroLengthOnesEndWhileTimeStandsStill) {
    world->SetTimeScale(0);
    MoveX(1, 0.1f).OnComplete(Note("scaled"));
    TweenDelay(nullptr, 0.1f, Note("unscaled")).SetUnscaled();
    // With no length there is nothing to wait for, so it completes although game time stands
    // still.
    TweenScale(nullptr, *node, 3, 0).OnComplete(Note("instant"));
    RunSeconds(1);
    EXPECT_EQ(trace, "instant unscaled ");
    EXPECT_EQ(node->LocalScale().x, 3);
}

TEST_F(Tweens, ASequenceKeepsItsOrderEvenWithinOneStep) {
    // Move and scale begin together and the longer takes 2 seconds, the interval lasts until 3 and
    // the last move until 4. InsertCallback takes an absolute time and leaves the length alone.
    const Tween sequence = Sequence(nullptr)
                               .AppendCallback(Note("first"))
                               .Append(MoveX(1, 1).OnComplete(Note("moved")))
                               .Join(TweenScale(nullptr, *node, 2, 2))
                               .AppendInterval(1)
                               .Append(MoveX(3, 1))
                               .InsertCallback(1.5f, Note("inserted"))
                               .AppendCallback(Note("last"))
                               .OnComplete(Note("complete"));
    EXPECT_EQ(sequence.Duration(), 4);
    // Covers all four seconds in a single step. The callbacks must still come in order of their
    // times: 0, 1, 1.5 and 4.
    sequence.Complete();
    EXPECT_EQ(trace, "first moved inserted last complete ");
    EXPECT_EQ(X(), 3);
}

TEST_F(Tweens, LoopsRestartOrRunBackward) {
    for (const auto& [type, expectedX, expectedTrace] :
         {std::tuple(LoopType::Restart, 0.5f, "end end "), std::tuple(LoopType::Yoyo, 2.5f, "end ")}) {
        // Both cases share one node and one trace, so each begins by resetting them.
        trace.clear();
        node->SetLocalPosition(Vec3(0));
        Sequence(nullptr).Append(MoveX(1, 1)).Append(MoveX(4, 1)).AppendCallback(Note("end")).SetLoops(2, type);
        // Half a second into the second loop. Restart begins again at 0 and reaches 0.5; Yoyo
        // comes back from 4 at three units a second and stands at 2.5.
        RunSeconds(2.5f);
        EXPECT_NEAR(X(), expectedX, 1e-3f);
        RunSeconds(2);
        // The way back of Yoyo does not run the callback again.
        EXPECT_EQ(trace, expectedTrace);
        EXPECT_EQ(X(), type == LoopType::Yoyo ? 0 : 4);
    }
}

TEST_F(Tweens, KillingByTargetSparesWhatElseASequenceDoes) {
    Node& other = CreateNode("other");
    MoveX(1, 1).OnComplete(Note("tween"));
    Sequence(nullptr).Append(MoveX(1, 1)).AppendCallback(Note("own"));
    // Loses its move but still has the other node to scale, so it runs on and completes. The
    // sequence above has nothing left but a callback and dies with its target.
    Sequence(nullptr).Append(MoveX(1, 1)).Join(TweenScale(nullptr, other, 2, 1)).OnComplete(Note("shared"));
    KillTweens(node);
    EXPECT_FALSE(IsTweening(node));
    EXPECT_TRUE(IsTweening(&other));
    RunSeconds(2);
    EXPECT_EQ(trace, "shared ");
    EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, ACallbackMayKillEverythingOrDestroyItsOwner) {
    // The first callback kills the sequence that is running it. Neither the next callback nor the
    // completion may follow, nor may the tween added below complete.
    Sequence(nullptr).AppendCallback(KillAllTweens).AppendCallback(Note("killed")).OnComplete(Note("killed"));
    MoveX(1, 0).OnComplete(Note("killed"));
    RunFrames();

    node->SetActive(false);
    // Runs although its node is inactive. Once the node is destroyed, the sequence has lost its
    // owner and MoveX its target, and neither may call back.
    Sequence(node).AppendInterval(0.1f).AppendCallback([&] { node->Destroy(); }).AppendCallback(Note("ownerless"));
    MoveX(1, 1).OnComplete(Note("aimless"));
    RunSeconds(2);
    EXPECT_FALSE(node);
    EXPECT_EQ(trace, "");
}

TEST_F(Tweens, RotationsTakeTheShortWayUnlessRelative) {
    TweenRotation(nullptr, *node, FromEuler({0, 270, 0}), 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // From 0 to 270 the short way is 90 degrees backward, and half of it is -45, or 315.
    EXPECT_NEAR(node->LocalEulerAngles().y, 315, 0.01f);
    // Keeps the first tween from turning the node any further; the next starts at 315.
    KillAllTweens();
    TweenRotationBy(nullptr, *node, {0, 360, 0}, 1).SetEase(Ease::Linear);
    RunSeconds(0.5f);
    // A relative turn goes the whole way round: 315 + 180 = 495, which is 135.
    EXPECT_NEAR(node->LocalEulerAngles().y, 135, 0.01f);
}

TEST_F(Tweens, PunchesAndShakesEndWhereTheyBegan) {
    PunchScale(nullptr, *node, {Vec3(1), 5}, 1);
    ShakePosition(nullptr, *node, {}, 1);
    RunSeconds(0.1f);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(2)));
    // Only the distance is checked, because the direction of a shake is not part of what the test
    // fixes.
    EXPECT_NEAR(glm::length(node->LocalPosition()), 1, 1e-3f);
    RunSeconds(1);
    EXPECT_THAT(node->LocalScale(), IsNear(Vec3(1)));
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(0)));
}
