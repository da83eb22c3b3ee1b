/*
 * Walks through the tutorial as a new player would, by tapping where its hand points, and checks
 * that it blocks other input, starts over when left early and does not return once finished. The
 * helpers build on one another: WaitForLesson holds a gesture back until its step is shown,
 * FollowTheHand uses it for the three taps, and TakeEveryLesson goes on from there to the end.
 */
#include "e2e/GameTest.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/tutorial/TutGamePlayView.h"
#include "game/services/remote/QMData.h"
#include "playtest/driver/Solving.h"

namespace peelbox {
namespace {

class TutorialTest : public GameTest {
protected:
    void WaitForLesson(TutorialStep step) {
        // The view may not exist yet or may be gone, so it is tested before its step is read.
        WaitFor("the next lesson", [step] {
            const TutGamePlayView* view = TutGamePlayView::TryGetInstance();
            return IsGameState(GameStateEnum::Playing) && view && view->Index() == step;
        });
    }

    engine::Vec2 Fingertip(std::string_view hand) const {
        return ScreenToPicture(devices.display,
                               engine::RectOf(*engine::World::Current().FindNode(hand)).ScreenCenter());
    }

    void FollowTheHand() {
        // Each tap waits for its own step, as the hand has to point at the next tape first. It
        // stops at the hold lesson without answering it.
        for (const TutorialStep step : {TutorialStep::FirstTap, TutorialStep::SecondTap, TutorialStep::ThirdTap}) {
            WaitForLesson(step);
            game.Tap(Fingertip("TapHand"));
        }
        WaitForLesson(TutorialStep::Hold);
    }

    /// Tells whether the model turned.
    bool Swipe() {
        // Compares the rotation aimed at and not the one shown, so the answer is there without
        // waiting for the model to catch up. On a screen of 540 by 1200 the finger goes from (108,
        // 960) to (216, 960).
        const engine::Quat before = Find<CustomTouchController>().TargetRotation();
        const engine::Vec2 size(devices.display.size);
        game.Drag(size * engine::Vec2(0.2f, 0.8f), size * engine::Vec2(0.4f, 0.8f));
        return Find<CustomTouchController>().TargetRotation() != before;
    }

    void TakeEveryLesson() {
        FollowTheHand();
        RunSeconds(1);
        EXPECT_TRUE(Shows("按住盒子"));
        // The part is highlighted before a finger goes down, as the lesson shows the effect
        // itself; the tap on the hand ends it.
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
    // The tap itself must succeed, or the zero below would prove nothing: a tape was hit and the
    // tutorial held it back.
    ASSERT_TRUE(TapTape([](const TapeSnapshot& tape) { return tape.color == "Blue"; }));
    Settle();
    EXPECT_EQ(State().completedTapes, 0);

    FollowTheHand();
    // Left at the hold lesson with three tapes done. The full run that follows begins at the first
    // tap, and ends with 3 tapes and not 6.
    Restart();
    TakeEveryLesson();
    EXPECT_EQ(State().completedTapes, 3);

    Restart();
    WaitForState(GameStateEnum::Playing);
    EXPECT_FALSE(Shows("点击相同颜色"));
    EXPECT_TRUE(Swipe());
}

TEST_F(TutorialTest, TheHandPointsAtItsTapesOnEveryShapeOfScreen) {
    // The widths are 0.45 and 0.75 of the heights, so a hand placed for one shape would miss on
    // the other. Each restart begins the unfinished tutorial anew.
    for (const engine::Size2& size : {engine::Size2{540, 1200}, engine::Size2{720, 960}}) {
        devices.display.size = size;
        Restart();
        FollowTheHand();
        Settle();
        EXPECT_EQ(State().completedTapes, 3);
    }
}

TEST_F(TutorialTest, ANewPlayerIsTaughtAndMeetsEveryBoosterOnTheWayToLevelEight) {
    const std::map<int, std::string_view> introductions{{3, "锤子"}, {5, "扫帚"}, {7, "剪刀"}};
    TakeEveryLesson();
    // Level 1 is entered with the tutorial's tapes already done, and the solver finishes the rest.
    for (int level = 1; level < 8; ++level) {
        SCOPED_TRACE(level);
        if (introductions.contains(level)) {
            WaitForScreen("IntroduceBooster");
            WaitFor("the booster's name", [&] { return Shows(introductions.at(level)); });
        }
        ASSERT_TRUE(SolveLevel(game).won);
        WaitForScreen("Win");
        // The win screen offers one of two claim buttons, so the wait accepts either and the press
        // takes the one that is there.
        WaitFor("the reward", [&] { return CanPress("btnClaimCoin") || CanPress("btnClaimCoinAlone"); });
        Press(CanPress("btnClaimCoin") ? "btnClaimCoin" : "btnClaimCoinAlone");
        WaitFor("the next level", [] { return IsGameState(GameStateEnum::Preparing); });
    }
    WaitForState(GameStateEnum::Playing);

    Restart();
    WaitForScene("Home");
    const Snapshot state = State();
    const int gift = QMData::GetIntData("booster_free_tutorial");
    EXPECT_EQ(state.level, 8);
    EXPECT_EQ(state.energy, 5);
    // Seven levels were won, each for at least the normal reward. It is a lower bound, so a larger
    // reward passes too.
    EXPECT_GE(state.coins, QMData::GetIntData("coin") + 7 * QMData::GetIntData("win_coin_normal"));
    // The broom alone had nothing to be tried on.
    EXPECT_EQ(std::tuple(state.hammer, state.broom, state.scissor), std::tuple(gift - 1, gift, gift - 1));
    // Collects what was played since the start of the test, also before the restart. Order and
    // further sounds do not matter.
    EXPECT_THAT(game.TakeSounds(),
                testing::IsSupersetOf({"sfx_tape_peel_start", "sfx_tape_peel_success", "sfx_tape_placed",
                                       "sfx_tray_complete", "sfx_booster_hammer", "sfx_bua_dap", "sfx_booster_scissors",
                                       "sfx_win", "sfx_coin_spawn", "sfx_coin_touch", "sfx_ui_button_click"}));
}

} // namespace
} // namespace peelbox
