/*
 * Checks offers that come and go by what the user owns: the No Ads button in a level, the cross of
 * an advert banner, the special deal granted by a direct call, and a purchase view. The banner and
 * the view are built from JSON by Place and added to a game that is already running. Each test
 * first makes the offer appear, then registers a purchase and expects the offer to vanish at once
 * or to stay away when asked for again.
 */
#include "e2e/shop/ShopTest.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "game/framework/Events.h"
#include "game/screens/shop/PurchasePackageView.h"
#include "game/screens/shop/StoreGrant.h"
#include "game/services/GameService.h"

namespace peelbox {
namespace {

using namespace engine;

class OffersTest : public ShopTest {
protected:
    // The text is registered under a name with its extension but loaded without it. Callers start
    // the game first.
    static Node& Place(std::string json) {
        Resources().AddFile("fixture.json", std::move(json));
        return Resources().Load<Template>("fixture")->Instantiate();
    }
};

TEST_F(OffersTest, ALevelOffersNoAdsFromTheTwelfthOnUntilItIsOwned) {
    const auto isOfferedAt = [this](int level) {
        game.Quit();
        StartLevel(level);
        WaitUntilPlayable();
        // Gives a late button time to appear; without the pause, the answer for level 11 could be
        // false merely because it came too early.
        RunSeconds(2);
        return CanPress("Button No Ads");
    };
    EXPECT_FALSE(isOfferedAt(11));
    ASSERT_TRUE(isOfferedAt(12));

    Press("Button No Ads");
    RunSeconds(1);
    EXPECT_TRUE(User().RemoveAdsBundle());
    EXPECT_FALSE(CanPress("Button No Ads"));
    // The press stayed with the button and peeled no tape beneath it.
    EXPECT_EQ(State().completedTapes, 0);
    EXPECT_FALSE(isOfferedAt(12));
}

TEST_F(OffersTest, TheCrossOfABannerShowsWithItAndEndsAdvertsForGood) {
    StartAtHome();
    // The banner starts inactive, so the cross can be pressed only after the placeholder has
    // answered an event by switching its target on.
    Place(R"({"Canvas": {"sortingOrder": 50}, "AdsBannerPlaceHolder": {"target": "Banner"}, "children": [
        {"name": "Banner", "active": false, "children": [
            {"name": "Cross", "template": "kit/RoundButton", "ButtonCloseBanner": {}}]}]})");
    const auto showsCross = [this](bool showBanner) {
        Bus().Publish(AdBannerEvent{.showBanner = showBanner});
        RunFrames(2);
        return CanPress("Cross");
    };
    EXPECT_TRUE(showsCross(true));
    EXPECT_FALSE(showsCross(false));
    ASSERT_TRUE(showsCross(true));

    Press("Cross");
    // The event asks for the banner again, but ownership now outweighs it.
    EXPECT_FALSE(showsCross(true));
    EXPECT_FALSE(CanPress("Button No Ads"));
    // A kill drops whatever was not flushed, so the purchase must have been written out when it
    // was made.
    KillAndRestart();
    EXPECT_TRUE(User().RemoveAdsBundle());
}

TEST_F(OffersTest, ADirectPurchaseCountsAsAClickAndNeverGrantsTwice) {
    StartAtHome();
    const int coins = User().Coin();
    // The first call counts as one of the deal's two videos and leaves the popup open, showing
    // 1/2.
    GameService::Instance().GrantSpecialDealDirectly();
    WaitFor("the count", [this] { return ShowsExactly("免费获取(1/2)"); }, 1);
    Press("buttonX");
    WaitForNoScreen();

    GameService::Instance().GrantSpecialDealDirectly();
    Confirm();
    // The second call completed the deal. This third one must find the offer hidden, log that it
    // was skipped and add no coins, so the balance rises by 1200 and not 2400.
    GameService::Instance().GrantSpecialDealDirectly();
    ExpectBalance(coins + 1200);
    EXPECT_TRUE(OpenScreens().empty());
    EXPECT_EQ(CountLogLines("direct purchase skipped because offer is hidden"), 1);
}

TEST_F(OffersTest, AnOfferGoesOnceItsRivalIsOwned) {
    StartAtHome();
    // The view sells 10511 and hides once 10512 is owned. It asks for the in-game placement, but
    // with checkInHome set it reports the home one while the home screen is up.
    const Node& offer = Place(R"({"PurchasePackageView": {"productID": 10511, "disableIfPurchasedID": 10512,
                                                          "checkInHome": true, "placement": "IngamePopup"}})");
    EXPECT_TRUE(offer.IsActiveInScene());
    EXPECT_EQ(offer.Get<PurchasePackageView>()->Placement(), IAPPlacement::HomePopup);
    // No frame runs between this call and the check, so the view must react to the transaction
    // itself and not to a later update.
    RegisterTransaction(FindStoreItem(10512)->sku);
    EXPECT_FALSE(offer.IsActiveInScene());
}

} // namespace
} // namespace peelbox
