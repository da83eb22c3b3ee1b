/*
 * Checks the short-lived notices: toasts, the results of a purchase and the reward popup. The
 * popups are opened directly through Core::Add, which hands the new controller to a callback for
 * its Init, and are then closed by their own buttons.
 */
#include "e2e/screens/ScreensTest.h"
#include "game/framework/Core.h"
#include "game/screens/notices/PurchaseNotices.h"
#include "game/screens/notices/RewardPopupController.h"
#include "game/screens/notices/SimpleNotify.h"

namespace peelbox {
namespace {

using namespace engine;

using NoticesTest = ScreensTest;

TEST_F(NoticesTest, ASecondToastStaysItsFullTimeAndAPopupHidesOneAtOnce) {
    StartAtHome();
    ShowToast("槽位已满");
    RunSeconds(1.5f);
    ShowToast("购买失败");
    // This is 3 seconds after the first toast but 1.5 after the second, so a hide still pending
    // from the first would already have taken the second away.
    RunSeconds(1.5f);
    EXPECT_TRUE(Shows("购买失败"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Shows("购买失败"));

    SimpleNotify::Instance().NotifyInTutorial("点击锤子");
    RunSeconds(5);
    EXPECT_TRUE(Shows("点击锤子"));
    Press("Button Settings");
    EXPECT_FALSE(Shows("点击锤子"));
}

TEST_F(NoticesTest, APurchasesAfterEffectRunsOnceAfterItsNoticeHasGone) {
    StartAtHome();
    int effects = 0;
    Core::Add<PurchaseSuccessController>(PurchaseSuccessController::NAME, [&](PurchaseSuccessController& notice) {
        // The sum tells the failures apart: a second run gives 2, and a run while a screen is
        // still open adds 100.
        notice.Init([&] { effects += Core::IsNoMoreScreen() ? 1 : 100; });
    });
    DoubleTap("closeButton");
    WaitForNoScreen();
    EXPECT_EQ(effects, 1);

    Core::Add<PurchaseFailController>(PurchaseFailController::NAME);
    Press("closeButton");
    WaitForNoScreen();
}

TEST_F(NoticesTest, TheRewardPopupShowsItsFirstRewardAndThreeMore) {
    StartAtHome();
    std::vector<RewardData> rewards;
    // The amounts differ, so a text identifies its reward; the fifth, 43, is the one left out.
    for (const ResItem& item :
         {ResItem{ID::Coin, 500}, {ID::InfinityEnergy, 3}, {ID::Hammer, 41}, {ID::Broom, 42}, {ID::Scissor, 43}})
        rewards.push_back({.resItem = item});
    bool claimed = false;
    Core::Add<RewardPopupController>(RewardPopupController::NAME, [&](RewardPopupController& popup) {
        popup.Init(rewards, [&] { claimed = true; });
    });
    RunFrames();
    EXPECT_THAT(State().texts, testing::IsSupersetOf({"x500", "3H", "41", "42"}));
    EXPECT_FALSE(ShowsExactly("43"));
    Press("claimBtn");
    EXPECT_TRUE(claimed);
}

} // namespace
} // namespace peelbox
