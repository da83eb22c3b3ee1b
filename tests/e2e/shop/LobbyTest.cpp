/*
 * Runs the home screen's queue of popups, SpecialDeals, then NoAds, then Rating, and the buttons
 * that lead to the same offers outside it. The fixture writes the trigger levels to the device
 * before the start; the tests then take the popups one by one, waiting for each screen, leaving it
 * and waiting for it to go. A run counts as over when no screen is open, FeatureManager is idle
 * and the play button can be pressed. Rating and the advert notice are also opened straight
 * through Core.
 */
#include "e2e/shop/ShopTest.h"
#include "game/framework/Core.h"
#include "game/framework/TimeStamps.h"
#include "game/screens/lobby/FeatureManager.h"
#include "game/screens/lobby/RatingController.h"
#include "game/screens/shop/AdsNotificationController.h"
#include "game/services/GameService.h"
#include "game/services/remote/QMData.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;

class LobbyTest : public ShopTest {
protected:
    // The keys must be stored before the start at home, because the queue is worked out from them.
    // All three get the same level, so one run has to show every popup.
    void StartWithAllDue() {
        for (const char* key : {"level_trigger_popup_special_bundle", "level_trigger_popup_noads", "show_rating_popup"})
            devices.store.SetInt(key, PlainLevel);
        StartAtHome();
    }

    void Dismiss(std::string_view screen) {
        WaitForScreen(screen);
        Press(screen == "SpecialDeals" ? "buttonX" : "closeButton");
        // Waits for this one screen to go and not for an empty stack, since the next popup in the
        // queue may follow at once.
        WaitFor("the popup to close", [&] { return !IsOpen(screen); });
    }

    // The deal costs two videos, hence two presses before the success notice can be expected.
    void TakeTheDeal() {
        WaitForScreen("SpecialDeals");
        Press("buyButton");
        Press("buyButton");
        Confirm();
    }

    void ExpectTheRunToEnd() {
        WaitForNoScreen();
        EXPECT_FALSE(FeatureManager::Instance().IsRunning());
        WaitFor("the home screen", [this] { return CanPress("Button Play"); });
    }
};

TEST_F(LobbyTest, EachPopupComesAtItsOwnLevel) {
    StartAtHome();
    ExpectTheRunToEnd();
    const std::pair<const char*, const char*> triggers[] = {{"show_rating_popup", "Rating"},
                                                            {"level_trigger_popup_noads", "NoAds"},
                                                            {"level_trigger_popup_special_bundle", "SpecialDeals"}};
    for (const auto& [key, screen] : triggers) {
        // Reads the configured level instead of fixing a number here. The test needs the three
        // levels to differ: were two equal, a second popup would follow and the run would not end
        // after one Dismiss.
        const int level = QMData::GetIntData(key);
        game.Quit();
        StartAtHome(level);
        EXPECT_THAT(OpenScreens(), ElementsAre(screen));
        Dismiss(screen);
        ExpectTheRunToEnd();
    }
}

TEST_F(LobbyTest, AllAtOneLevelFollowOneAnotherAndComeAgainAtMidnight) {
    constexpr std::int64_t SecondsToMidnight = 20;
    // With 86,400 seconds to a day this is 20,000 * 86,400 - 20 = 1,727,999,980, so the clock
    // starts 20 seconds short of a day boundary in universal time.
    devices.clock.SetUniversalSeconds(std::int64_t{20'000} * SecondsPerDay - SecondsToMidnight);
    StartWithAllDue();
    // The second pass does nothing to bring the popups back. Its first Dismiss just waits while
    // the clock runs over midnight.
    for (int run = 0; run < 2; ++run) {
        for (const char* screen : {"SpecialDeals", "NoAds", "Rating"})
            Dismiss(screen);
        ExpectTheRunToEnd();
    }
    // Closing Rating is enough to mark the user as having reviewed, though the device was never
    // asked for a review.
    EXPECT_TRUE(User().HasReviewed());
    EXPECT_EQ(devices.host.reviewsLaunched, 0);
}

TEST_F(LobbyTest, BuyingGoesOnWithTheQueueAndWhatIsOwnedDoesNotStallIt) {
    StartWithAllDue();
    const int coins = User().Coin();
    TakeTheDeal();
    WaitForScreen("NoAds");
    Press("buyButton");
    Confirm();
    Dismiss("Rating");
    ExpectTheRunToEnd();
    // 1200 coins come from the deal and 1000 from the NoAds bundle.
    ExpectBalance(coins + 1200 + 1000);

    // Both offers are owned now, so the new run must pass over them and open Rating first.
    Restart();
    Dismiss("Rating");
    ExpectTheRunToEnd();
}

TEST_F(LobbyTest, AFadingOfferClosesItselfAndNotTheScreenAboveIt) {
    StartAtHome();
    GameService::Instance().ShowNoAdsPopup();
    Press("closeButton");
    // Rating goes on top while NoAds is still fading after its close button. The end of that fade
    // must remove NoAds itself, not whichever screen is topmost by then.
    Core::Add<RatingController>(RatingController::NAME);
    RunSeconds(1);
    EXPECT_THAT(OpenScreens(), ElementsAre("Rating"));
}

TEST_F(LobbyTest, OffersTakenThroughTheirButtonsGoFromTheShopToo) {
    StartAtHome();
    const int coins = User().Coin();
    Press("Button No Ads");
    EXPECT_TRUE(User().RemoveAdsBundle());
    Press("Button Special Deal");
    TakeTheDeal();

    // The coins fly to the counter that can be seen, which has yet to count up.
    EXPECT_TRUE(ShowsExactly(std::to_string(coins)));
    // Only the deal's 1200 is added. The No Ads button makes the bundle owned at once, without a
    // popup and without the 1000 coins that buying it in the popup pays.
    ExpectBalance(coins + 1200);
    EXPECT_FALSE(CanPress("Button No Ads"));
    EXPECT_FALSE(CanPress("Button Special Deal"));
    OpenShopPage();
    EXPECT_FALSE(Shows("特惠礼包"));
    EXPECT_FALSE(Shows("去广告礼包"));
}

TEST_F(LobbyTest, RatingFallsBackOnTheStorePageWhileOnline) {
    StartAtHome();
    // Both numbers are running totals, so a pair that does not change means that the attempt
    // reached neither the review nor the store page.
    const auto rate = [this] {
        Core::Add<RatingController>(RatingController::NAME);
        Press("rateButton");
        WaitForNoScreen();
        return std::pair(devices.host.reviewsLaunched, devices.host.storePageVisits);
    };
    EXPECT_EQ(rate(), std::pair(1, 0));
    // The failed review leaves the first total at 1 and raises the store page visits from 0 to 1.
    devices.host.reviewError = ReviewError::StoreNotFound;
    EXPECT_EQ(rate(), std::pair(1, 1));
    devices.network.reachable = false;
    EXPECT_EQ(rate(), std::pair(1, 1));
    EXPECT_EQ(CountLogLines("==> In app review:"), 2);
}

TEST_F(LobbyTest, TheAdvertNoticeAnswersOnceWhetherClosedOrBoughtOff) {
    StartAtHome();
    for (const char* button : {"closeBtn", "buyButton"}) {
        int answers = 0;
        Core::Add<AdsNotificationController>(AdsNotificationController::NAME, [&](AdsNotificationController& notice) {
            // Adds the flag itself, so the count reaches 1 only through exactly one answer of
            // true.
            notice.Init([&](bool shown) { answers += shown; }, false, "test");
        });
        Press(button);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(IsOpen(AdsNotificationController::NAME));
    }
    // Only the second button buys something, so its success notice is closed once, after the loop.
    Confirm();
    ExpectTheRunToEnd();
}

} // namespace
} // namespace peelbox
