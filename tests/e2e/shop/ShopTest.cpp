/*
 * Plays through the shop's purchases at home, over a level and over the Revive popup. An entry's
 * name becomes a point on the picture: Reach drags the list until ButtonIn finds a button under a
 * node of that name, and Buy taps there. Most purchases then raise the PurchaseSuccess notice,
 * which Confirm closes before ExpectBalance compares the profile with the coin bars.
 * KillAndRestart shows which grants had been written to the device by then. The last test checks
 * price labels without starting a game.
 */
#include "e2e/shop/ShopTest.h"

#include "engine/assets/ResourceStore.h"
#include "engine/ui/input/Button.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/text/Text.h"
#include "game/framework/TimeStamps.h"
#include "game/screens/counters/CoinBarUi.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/screens/shop/RewardedShopOfferHelper.h"
#include "game/screens/shop/StoreGrant.h"

namespace peelbox {

using namespace engine;
using Offers = RewardedShopOfferHelper;

// At home the shop is a page with no close button, left through "Button Home", so this allows a
// fixed time for it to come up. Over a level it is a screen that can be waited for by name.
void ShopTest::OpenShopPage() {
    Press("Button Shop");
    RunSeconds(0.5f);
}

void ShopTest::OpenShopOverLevel() {
    Press("btnAddCoin");
    WaitForScreen("Shop");
}

std::optional<Vec2> ShopTest::ButtonIn(std::string_view entry) const {
    for (const auto& [button, point] : ReachableButtons()) {
        // Starts at the button's own node, so the entry may name the button or any node above it.
        // The first reachable button that matches wins.
        for (const Node* node = &button->GetNode(); node; node = node->Parent()) {
            if (node->Name() == entry)
                return ScreenToPicture(devices.display, point);
        }
    }
    return std::nullopt;
}

Vec2 ShopTest::Reach(std::string_view entry) {
    constexpr int MostDrags = 8;
    // An entry already in reach costs no drag. Each drag moves the finger 400 units up, from 700
    // to 300, so the list only ever travels towards its end; an entry above the current view is
    // not found.
    for (int drag = 0; drag < MostDrags && !ButtonIn(entry); ++drag) {
        game.Down({270, 700});
        RunFrames();
        game.Move({270, 300});
        // At rest before it lifts, the finger flings nothing.
        RunSeconds(0.5f);
        game.Up();
        RunSeconds(0.5f);
    }
    // Reports the missing entry by name if the drags ran out. The fallback point below only keeps
    // the empty result from being read.
    WaitFor(entry, [&] { return ButtonIn(entry).has_value(); }, 1);
    return ButtonIn(entry).value_or(Vec2());
}

void ShopTest::Confirm() {
    WaitForScreen("PurchaseSuccess");
    Press("closeButton");
    WaitFor("the notice to close", [this] { return !IsOpen("PurchaseSuccess"); });
    RunFrames();
}

void ShopTest::ExpectBalance(int coins) {
    RunSeconds(3);
    EXPECT_EQ(User().Coin(), coins);
    const std::vector<CoinBarUi*> bars = FindAllInScene<CoinBarUi>();
    // With no counter in the scene, the loop below would pass without comparing anything.
    EXPECT_FALSE(bars.empty());
    for (const CoinBarUi* bar : bars)
        EXPECT_EQ(bar->GetNode().FindInChildren<Text>()->GetText(), std::to_string(coins)) << bar->GetNode().Path();
}

void ShopTest::KillAndRestart() {
    game.Kill();
    // Must come between the kill and the new start: the next run then sees only what the game had
    // flushed by itself.
    devices.store.LoseUnflushed();
    game.Start();
    WaitForScene("Home");
    RunSeconds(1);
}

namespace {

TEST_F(ShopTest, EachKindOfPurchaseAtHomeIsGrantedAndOutlivesAKill) {
    StartAtHome();
    const int coins = User().Coin();
    const int hammers = User().Hammer();
    OpenShopPage();
    EXPECT_FALSE(CanPress("closeBtn"));

    Buy("NoAdsBundle");
    Confirm();
    EXPECT_TRUE(User().RemoveAdsBundle());
    ExpectBalance(coins + 1000);

    Buy("StarterBundle");
    // The game is killed with the success notice still unconfirmed, so the bundle must be granted
    // and stored at the purchase, not when the notice closes.
    KillAndRestart();
    OpenShopPage();
    EXPECT_FALSE(Shows("新手礼包"));
    EXPECT_FALSE(Shows("去广告礼包"));
    EXPECT_EQ(User().Hammer(), hammers + 3);
    EXPECT_TRUE(User().IsUnlimitedEnergy());

    // A pack can be bought again; its coins fly only once the notice is closed.
    for (const int balance : {coins + 6000, coins + 9500}) {
        // The two bundles paid 1000 + 1500 = 2500 coins. Each pack adds 3500, which makes 6000 and
        // then 9500.
        Buy("MediumPack");
        RunSeconds(2);
        EXPECT_FALSE(ShowsExactly(std::to_string(balance)));
        Confirm();
        ExpectBalance(balance);
    }
    EXPECT_TRUE(ShowsExactly("优惠 15%"));
}

TEST_F(ShopTest, EachKindOfPurchaseWorksOverALevel) {
    StartAtHome();
    Play();
    const int coins = User().Coin();
    OpenShopOverLevel();
    for (const char* entry : {"NoAdsBundle", "MasterBundle", "Videos1", "SmallPack"}) {
        Buy(entry);
        Confirm();
        // Closing the notice must lead back to the shop, or the next entry could not be reached.
        WaitForScreen("Shop");
    }
    ExpectBalance(coins + 1000 + 5000 + 200 + 1000);

    Press("closeBtn");
    WaitForNoScreen();
    // Any tape will do: the point is that the level takes taps again once the shop has closed.
    EXPECT_TRUE(TapTape([](const TapeSnapshot&) { return true; }));
    WaitFor("the tape", [this] { return State().completedTapes == 1; });
}

TEST_F(ShopTest, ADoubleTapGrantsEachKindOfEntryOnce) {
    // A video ends at once here, so two taps are the deal's two videos.
    const std::pair<const char*, int> entries[] = {{"NoAdsBundle", 1000}, {"StarterBundle", 1500},
                                                   {"SpecialDeal", 1200}, {"FreeCoins", 150},
                                                   {"Videos1", 200},      {"SmallPack", 1000}};
    StartAtHome();
    OpenShopPage();
    for (const auto& [entry, reward] : entries) {
        SCOPED_TRACE(entry);
        const int coins = User().Coin();
        // The point is found once and used for both taps. Looking again in between could find the
        // list changed by the first purchase.
        const Vec2 point = Reach(entry);
        game.Tap(point);
        game.Tap(point);
        RunSeconds(1);
        // Not every entry raises the notice, FreeCoins for one, and Confirm would wait in vain for
        // it.
        if (IsOpen("PurchaseSuccess"))
            Confirm();
        WaitForNoScreen();
        ExpectBalance(coins + reward);
        // Back to the top of the list.
        Restart();
        WaitForScene("Home");
        RunSeconds(1);
        OpenShopPage();
    }

    Press("Button Home");
    RunSeconds(0.5f);
    Play();
    LoseTheLevel();
    OpenShopOverLevel();
    // The first tap closes the shop; the second must not go through to the Revive popup beneath
    // and close that too.
    DoubleTap("closeBtn");
    RunSeconds(1);
    EXPECT_FALSE(IsOpen("Shop"));
    EXPECT_TRUE(IsOpen("Revive"));
}

TEST_F(ShopTest, VideosAreCountedAcrossARestart) {
    StartAtHome();
    const int coins = User().Coin();
    OpenShopPage();
    Buy("Videos3");
    Buy("Videos3");
    EXPECT_TRUE(ShowsExactly("免费获取(2/3)"));
    EXPECT_EQ(User().Coin(), coins);

    // Two of three videos are counted. If that progress were not flushed, the single video after
    // the restart could not complete the set.
    KillAndRestart();
    OpenShopPage();
    Buy("Videos3");
    Confirm();
    ExpectBalance(coins + 750);
    EXPECT_TRUE(ShowsExactly("免费获取(0/3)"));
    // A finished set removes its key instead of storing a zero.
    EXPECT_FALSE(devices.store.Has(Offers::GetProgressKey(10505)));

    // Stored progress outside the range is clamped for display: 9 of 2 reads as 2/2, and -3 of 4
    // as 0/4.
    devices.store.SetInt(Offers::GetProgressKey(10504), 9);
    devices.store.SetInt(Offers::GetProgressKey(10506), -3);
    EXPECT_EQ(Offers::GetDisplayLabel(nullptr, 10504), "免费获取(2/2)");
    EXPECT_EQ(Offers::GetDisplayLabel(nullptr, 10506), "免费获取(0/4)");
}

TEST_F(ShopTest, FreeCoinsComeBackAtTheVeryEndOfTheirCountdown) {
    StartAtHome();
    const int coins = User().Coin();
    OpenShopPage();
    Buy("FreeCoins");
    // The clock may pass a second between the grant and this check, so both readings are right.
    EXPECT_TRUE(ShowsExactly("30:00") || ShowsExactly("29:59"));
    ExpectBalance(coins + 150);

    // Skips to about 3.5 seconds before the end. From a countdown of 1800 seconds, with some 3
    // already spent in ExpectBalance, that is roughly 1793 seconds.
    Away(User().NextTimeGetFreeCoin() - GetTimeStamp() - 3.5);
    WaitFor("the last second", [this] { return ShowsExactly("00:01"); }, 3);
    WaitFor("the button", [this] { return CanPress("btnGet"); }, 3);
    // The button must return within a tenth of a second of the due time, neither early nor late.
    EXPECT_NEAR(GetTimeStamp(), User().NextTimeGetFreeCoin(), 0.1);
    Buy("FreeCoins");
    ExpectBalance(coins + 300);
}

TEST_F(ShopTest, TheDealRevivesFromThePopupAndFromTheShopOverIt) {
    StartAtHome();
    Play();
    for (const bool inShop : {false, true}) {
        // The deal can be had only once, so the first pass's purchase is forgotten to let the
        // second pass be offered it.
        User().Transactions().clear();
        const int coins = User().Coin();
        LoseTheLevel();
        if (inShop)
            OpenShopOverLevel();
        Buy("SpecialDeal");
        Buy("SpecialDeal");
        Confirm();
        // Nothing presses a revive button here: taking the deal has to set the level going again
        // by itself.
        WaitForState(GameStateEnum::Playing);
        WaitForNoScreen();
        ExpectBalance(coins + 1200);
        Settle();
    }
}

TEST_F(ShopTest, TheCoinKeysPayOnlyWithTheDeveloperTools) {
    for (const bool developerTools : {false, true}) {
        SCOPED_TRACE(developerTools ? "with the developer tools" : "without them");
        game.Quit();
        // Set between the quit and the next start, so that the new run is launched with it.
        game.Options().launch.developerTools = developerTools;
        StartAtHome();
        const int gain = developerTools ? 50 : 0;
        int coins = User().Coin();
        const auto pressEachKey = [&] {
            for (const char* key : {"A", "Keypad 1"}) {
                devices.input.PressKey(key);
                // The expected total runs on from key to key: with the tools it rises by 50 and
                // then 100, without them it stays put.
                ExpectBalance(coins += gain);
            }
        };
        OpenShopPage();
        pressEachKey();

        // Short of coins, "Revive" opens the shop, where a stray key must not pay for the revive.
        Press("Button Home");
        Play();
        // Clears the profile and the expected total together, so the later sums start from zero.
        User().SetCoin(coins = 0);
        LoseTheLevel();
        Press("btnReviveByCoin");
        WaitForScreen("Shop");
        pressEachKey();
    }
}

TEST_F(ShopTest, TheCoinKeyNeedsNoToast) {
    game.Options().launch.developerTools = true;
    StartAtHome();
    const int coins = User().Coin();
    // Takes away the toast's component before the key is pressed; the coins must be paid even with
    // nothing there to announce them.
    Find<SimpleNotify>().GetNode().Destroy();
    RunFrames();
    devices.input.PressKey("A");
    ExpectBalance(coins + 50);
}

TEST_F(ShopTest, WithoutStoreRowsOnlyTheSpecialDealCanBeHad) {
    game.Start();
    // The empty table goes in after the start and before the home screen, so the shop is built
    // without store rows.
    Resources().AddFile("data/StoreItem.json", "[]");
    StartAtHome();
    const int coins = User().Coin();
    const int brooms = User().Broom();
    OpenShopPage();
    EXPECT_FALSE(ButtonIn("StarterBundle"));
    Buy("SpecialDeal");
    Buy("SpecialDeal");
    // No Confirm is needed before the coins arrive. This path records a fallback transaction
    // instead of a store one.
    ExpectBalance(coins + 1200);
    EXPECT_EQ(User().Broom(), brooms + 1);
    EXPECT_TRUE(User().IsUnlimitedEnergy());
    EXPECT_TRUE(HasTransaction("fallback.special_deal.10509"));

    // The pack's button can still be reached, but without its row the purchase ends in the failure
    // toast.
    Buy("SmallPack");
    WaitFor("the toast", [this] { return ShowsExactly("购买失败"); }, 1);
}

TEST(StorePriceTest, DefaultPricesLoseTheirTrailingZeros) {
    // Zeros go only from behind the decimal point: 0.50 becomes 0.5 and 5.00 becomes 5, while 100
    // keeps both of its own. A price of zero is shown as $1.
    const std::pair<float, const char*> cases[] = {
        {4.99f, "$4.99"}, {0.5f, "$0.5"}, {5, "$5"}, {100, "$100"}, {0, "$1"}};
    for (const auto& [price, text] : cases) {
        StoreItem item;
        item.defaultPrice = price;
        EXPECT_EQ(FormatDefaultPrice(&item), text);
    }
}

} // namespace
} // namespace peelbox
