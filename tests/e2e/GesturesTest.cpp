/*
 * Plays level 4 with simulated fingers and checks what each gesture does to the model, the camera
 * and the tapes. The fixture opens the level in its constructor; a test then sends picture
 * coordinates to the game and lets frames pass before it judges the result. Turning is measured as
 * the angle from the identity rotation, so the checks rely on a turntable that starts out
 * unturned.
 */
#include "e2e/GameTest.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/level/GameManager.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/camera/SliderTouchHandler.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"

namespace peelbox {
namespace {

using namespace engine;

class Gestures : public GameTest {
protected:
    Gestures() { StartLevel(4); }

    Node& Turntable() const { return *Find<CustomTouchController>().GetRotationTarget(); }
    float Turned() const { return AngleBetween(Turntable().LocalRotation(), Quat()); }
    // Projects the turntable from the world to the screen and from there to picture coordinates,
    // the space in which the simulated fingers move.
    Vec2 Center() const {
        return ScreenToPicture(devices.display, Camera::Main()->WorldToScreenPoint(Turntable().Position()));
    }

    Vec2 OnAFreeTape() const {
        // Reads a fresh snapshot on each call, so the point is still right after an earlier drag
        // has moved the tapes. A tape without a position is skipped before its value is read.
        for (const TapeSnapshot& tape : State().tapes) {
            if (tape.at && !tape.blocked)
                return *tape.at;
        }
        throw std::runtime_error("no free tape is in view");
    }

    int TapesDone() {
        Settle();
        return State().completedTapes;
    }

    const Vec2 beside{20, 600};
};

TEST_F(Gestures, ADragTurnsAndCoastsAPinchZoomsAndTheResetUndoesBoth) {
    const float size = Camera::Main()->OrthographicSize();
    game.Drag(Center(), Center() + Vec2(80, 0));
    // Taken at the release, so whatever is added while the game settles comes from coasting and
    // not from the finger.
    const float atRelease = Turned();
    Settle();
    EXPECT_GT(Turned(), atRelease + 5);
    EXPECT_GT((Turntable().LocalRotation() * -Forward).x, 0) << "the near side follows the finger";

    const float beforePinch = Turned();
    game.Down(Center() - Vec2(20, 0), 0);
    game.Down(Center() + Vec2(20, 0), 1);
    RunFrames(2);
    // Only the second finger moves, which widens the gap from 40 to 140. The spread must shrink
    // the orthographic size, and its 100 sideways must not count as a drag, hence the check on the
    // angle.
    game.Move(Center() + Vec2(120, 0), 1);
    RunFrames(2);
    game.Up(0);
    game.Up(1);
    Settle();
    EXPECT_LT(Camera::Main()->OrthographicSize(), size - 0.5f);
    EXPECT_NEAR(Turned(), beforePinch, 1);

    Find<GameManager>().ResetCamera();
    RunSeconds(1.5f);
    EXPECT_LT(Turned(), 0.5f);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), size);
}

TEST_F(Gestures, AFingerThatSlipsOffTheZoomSliderDoesNotTurnTheModel) {
    const Vec2 knob =
        ScreenToPicture(devices.display, Find<SliderTouchHandler>().GetNode().Get<RectTransform>()->ScreenCenter());
    game.Drag(knob, Center() + Vec2(0, -60));
    Settle();
    // Leaving 0.5 proves that the slider took the drag; without this, a drag that hit nothing
    // would also leave the model still.
    EXPECT_NE(Find<CameraOrthographicController>().GetSliderValue(), 0.5f);
    EXPECT_LT(Turned(), 0.1f);

    game.Drag(beside, beside + Vec2(80, 0));
    EXPECT_GT(Turned(), 5) << "the release gave the model back";
}

TEST_F(Gestures, TapsInQuickSuccessionDoNotTurnTheModel) {
    game.Tap(beside);
    // The taps lie 150 apart. Read as one finger that moved, they would turn the model.
    game.Tap(beside + Vec2(0, 150));
    Settle();
    EXPECT_LT(Turned(), 0.1f);
}

TEST_F(Gestures, AFlickOrALongHoldIsNoTapButASlowDragIs) {
    game.Down(OnAFreeTape());
    RunSeconds(2.5f);
    game.Up();
    EXPECT_EQ(TapesDone(), 0);
    // The drag of 7 is refused and the drag of 50 counts, so distance alone does not decide:
    // spread by the last argument, they come to 7 and 5 a step.
    game.Drag(OnAFreeTape(), OnAFreeTape() + Vec2(7, 0), 1);
    EXPECT_EQ(TapesDone(), 0);
    game.Drag(OnAFreeTape(), OnAFreeTape() + Vec2(50, 0), 10);
    EXPECT_EQ(TapesDone(), 1);
}

TEST_F(Gestures, APressWhileTouchIsClosedLeavesNoChoiceForTheNextTap) {
    auto& states = Find<GameStateManager>();
    states.Init();
    // This press lands on a tape while touch is closed. Were it remembered, the tap beside the
    // model would complete that tape once play is back.
    game.Tap(OnAFreeTape());
    states.ChangeState(GameStateEnum::Playing);
    game.Tap(beside);
    EXPECT_EQ(TapesDone(), 0);
}

TEST_F(Gestures, AHeldPartTurnsSeeThroughUntilTheFingerStrays) {
    game.Down(Center());
    RunSeconds(0.6f);
    const Node* part = Find<ModelPartHighlighter>().GetCurrentHighlightedPart();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Get<MeshRenderer>()->GetMaterial()->blend, Blend::Alpha);
    game.Move(Center() + Vec2(30, 0));
    RunFrames();
    EXPECT_EQ(part->Get<MeshRenderer>()->GetMaterial()->blend, Blend::Opaque);
}

TEST_F(Gestures, WhatIsLeftGrowsAndStaysInTheMiddleHoweverItIsTurned) {
    auto& highlighter = Find<ModelPartHighlighter>();
    std::vector<Node*> parts = highlighter.GetModelRoot()->Children();
    // The root may hold children of other layers, which must not be chosen as the part that is
    // left.
    std::erase_if(parts, [](const Node* node) { return node->GetLayer() != LayerNamed("ModelParts"); });
    const Node* last = parts.back();
    for (Node* child : std::vector(highlighter.GetModelRoot()->Children()))
        child->SetActive(child == last);
    highlighter.RecenterModel();
    game.Drag(beside, beside + Vec2(200, 60));
    Settle();

    // The centre of the part's own bounds, taken into the world. It must still meet the pivot
    // after the drag, which an off-centre part would swing away from.
    const Vec3 middle = last->TransformPoint(last->Get<MeshRenderer>()->LocalBounds().Center());
    EXPECT_LT(glm::distance(middle, Turntable().Position()), 0.01f);
    EXPECT_FLOAT_EQ(Turntable().LocalScale().x, 1.32f);
}

} // namespace
} // namespace peelbox
