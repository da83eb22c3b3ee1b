#include "e2e/GameTest.h"
#include "engine/ui/RectTransform.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/tutorial/TutGamePlayView.h"

namespace peelbox {
namespace {

class TutorialTest : public GameTest {
protected:
    void WaitForLesson(TutorialStep step) {
        WaitFor("the next lesson", [step] {
            const TutGamePlayView* view = TutGamePlayView::TryGetInstance();
            return IsGameState(GameStateEnum::Playing) && view && view->Step() == step;
        });
    }

    engine::Vec2 Fingertip(std::string_view hand) const {
        return ScreenToPicture(devices.display,
                               engine::RectOf(*engine::World::Current().FindNode(hand)).ScreenCenter());
    }

    void FollowTheHand() {
        for (const TutorialStep step : {TutorialStep::FirstTap, TutorialStep::SecondTap, TutorialStep::ThirdTap}) {
            WaitForLesson(step);
            game.Tap(Fingertip("TapHand"));
        }
        WaitForLesson(TutorialStep::Hold);
    }

    /// Tells whether the model turned.
    bool Swipe() {
        const engine::Quat before = Find<CustomTouchController>().TargetRotation();
        const engine::Vec2 size(devices.display.size);
        game.Drag(size * engine::Vec2(0.2f, 0.8f), size * engine::Vec2(0.4f, 0.8f));
        return Find<CustomTouchController>().TargetRotation() != before;
    }

    void TakeEveryLesson() {
        FollowTheHand();
        RunSeconds(1);
        EXPECT_TRUE(Shows("按住盒子"));
        EXPECT_NE(Find<ModelPartHighlighter>().GetCurrentHighlightedPart(), nullptr);
        game.Tap(Fingertip("HoldHand"));
        EXPECT_EQ(Find<ModelPartHighlighter>().GetCurrentHighlightedPart(), nullptr);
        WaitForLesson(TutorialStep::Swipe);
        EXPECT_TRUE(Swipe());
        WaitFor("the closing words", [&] { return Shows("太棒了"); });
        WaitForLesson(TutorialStep::Finished);
    }
};

TEST_F(TutorialTest, OnlyWhatIsBeingTaughtWorksAndLeavingStartsItAgain) {
    WaitForLesson(TutorialStep::FirstTap);
    EXPECT_FALSE(Swipe());
    ASSERT_TRUE(TapTape([](const TapeSnapshot& tape) { return tape.color == "Blue"; }));
    Settle();
    EXPECT_EQ(State().completedTapes, 0);

    FollowTheHand();
    Restart();
    TakeEveryLesson();
    EXPECT_EQ(State().completedTapes, 3);

    Restart();
    WaitForState(GameStateEnum::Playing);
    EXPECT_FALSE(Shows("点击相同颜色"));
    EXPECT_TRUE(Swipe());
}

TEST_F(TutorialTest, TheHandPointsAtItsTapesOnEveryShapeOfScreen) {
    for (const engine::Size2& size : {engine::Size2{540, 1200}, engine::Size2{720, 960}}) {
        devices.display.size = size;
        Restart();
        FollowTheHand();
        Settle();
        EXPECT_EQ(State().completedTapes, 3);
    }
}

} // namespace
} // namespace peelbox
