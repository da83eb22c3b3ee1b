/*
 * Presses the home scene's buttons and asserts what each press changes, such as the page in view,
 * the popup that opens or what the profile holds. The tests that depend on the profile call
 * ResetUserState first, and the shop tests then bring the shop tab into view before they look for
 * their entry. When the current configuration shows no such entry, they log a skip and return
 * without failing. A step that gets through its checks sets _rewardFlowVerified or
 * _iapFlowVerified, which a skipped step leaves alone.
 */
#include "engine/ui/layout/RectTransform.h"
#include "game/data/profile/UserInfo.h"
#include "game/devtools/smoke/HomeSceneSmokeTestDriver.h"
#include "game/devtools/smoke/SmokeChecks.h"
#include "game/framework/stack/UIScreen.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/home/HomeController.h"
#include "game/screens/notices/PurchaseNotices.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/screens/popups/SettingsController.h"
#include "game/screens/shop/FreeCoinPackage.h"
#include "game/screens/shop/OfferButtons.h"
#include "game/screens/shop/PurchasePackageView.h"
#include "game/screens/shop/SpecialDealsController.h"
#include "game/screens/shop/StoreItemView.h"

namespace peelbox {

using namespace smoke;

namespace {

/// How far from 0 the strip of pages counts as moved.
constexpr float TabTolerance = 10;
/// An offer for videos takes several; none takes more than this.
constexpr int MostPressesForAnOffer = 10;

// Both texts are taken by value because the routine can outlive the call that made it, as when
// EnsureShopTabVisible returns it. A reference to a temporary string would dangle by then.
engine::Routine ClickTab(std::string button, std::string context, float waitSeconds = 0.5f) {
    InvokeButton(&FindHomeButton(button), context);
    co_await WaitForSecondsRealtime(waitSeconds);
}

// The field is looked up by its name at run time, so each view type passed in must keep a field
// called buyButton.
engine::Button* BuyButtonOf(engine::Component& view) {
    return GetPrivateReference<engine::Button>(view, "buyButton");
}

/// The buy button of the special deal's popup, once that is open.
engine::Button* SpecialDealBuyButton() {
    // Null at either stage means the popup is not ready yet, so this can be polled while it opens.
    const auto* popup = UIScreen::Find<SpecialDealsController>();
    auto* view = popup ? popup->GetNode().FindInChildren<PurchasePackageView>() : nullptr;
    return view ? BuyButtonOf(*view) : nullptr;
}

} // namespace

// Presses the tab even if the shop is already in view, and waits ClickTab's default half second
// for the page to arrive.
engine::Routine HomeSceneSmokeTestDriver::EnsureShopTabVisible() {
    return ClickTab("Button Shop", "shop tab");
}

engine::Routine HomeSceneSmokeTestDriver::EnsureHomeTabVisible() {
    return ClickTab("Button Home", "home tab");
}

engine::Routine HomeSceneSmokeTestDriver::TestSettingsButton() {
    ResetUserState();
    InvokeButton(&FindHomeButton("Button Settings"), "settings");
    co_await WaitFrames(2);
    AssertNotNull(FindFirst<SettingsController>(), "Settings button did not open SettingsController.");
    LogStep("Settings button opened SettingsController.");
    // Closed again so that the popup does not cover the home scene for the next step.
    UIScreen::CloseIfExists<SettingsController>();
    co_await WaitFrames(2);
}

engine::Routine HomeSceneSmokeTestDriver::TestTabSwitches(engine::Handle<HomeController> home) {
    const auto strip = GetPrivateReference<engine::RectTransform>(*home, "contentRect");
    // A negative duration counts as 0, and 0.2 seconds are added so that the slide has ended
    // before the position is read. A duration of 0.3 gives a wait of 0.5 seconds.
    const float wait = std::max(GetPrivateField<float>(*home, "switchTabDuration"), 0.0f) + 0.2f;

    co_await ClickTab("Button Shop", "shop tab", wait);
    // The sign tells the pages apart: the strip goes to positive x for the shop and to negative x
    // for the collection, so a move in the wrong direction fails too.
    AssertTrue(strip->AnchoredPosition().x > TabTolerance,
               "Shop tab click did not move Home content to the shop panel.");
    co_await ClickTab("Button Collection", "collection tab", wait);
    AssertTrue(strip->AnchoredPosition().x < -TabTolerance,
               "Collection tab click did not move Home content to the collection panel.");
    // Home comes last, which both tests the way back to the center and leaves the scene on its
    // home page.
    co_await ClickTab("Button Home", "home tab", wait);
    AssertTrue(std::abs(strip->AnchoredPosition().x) < TabTolerance,
               "Home tab click did not restore Home content to center.");
    LogStep("Home/Shop/Collection tab buttons switched panels.");
}

engine::Routine HomeSceneSmokeTestDriver::TestPlayRefillByAds() {
    ResetUserState();
    // Without energy, Play has to offer the refill popup instead of starting a level.
    UserInfo::Instance().SetResource(ID::Energy, 0, false);
    InvokeButton(&FindHomeButton("Button Play"), "play");
    co_await WaitFrames(3);

    auto* popup = FindFirst<RefillLifeController>();
    AssertNotNull(popup, "Play button did not open RefillLifeController when energy was empty.");
    UIButton* button = GetPrivateReference<UIButton>(*popup, "btnRefillByAds");
    AssertTrue(IsShown(button), "RefillLifeController ads button is not active.");
    // Read just before the press, so that only the refill counts. A gain of any size passes.
    const int energyBefore = UserInfo::Instance().Energy();
    InvokeButton(button, "refill by ads");
    co_await WaitFrames(2);
    AssertTrue(UserInfo::Instance().Energy() > energyBefore, "Rewarded refill button did not grant energy directly.");
    _rewardFlowVerified = true;
    LogStep("Play button opened refill popup and rewarded refill granted energy directly.");
}

engine::Routine HomeSceneSmokeTestDriver::TestFreeCoin() {
    ResetUserState();
    co_await EnsureShopTabVisible();
    const engine::Handle<FreeCoinPackage> package = FindActiveInHomeScene<FreeCoinPackage>();
    if (!package) {
        LogStep("Free coin reward entry not active in current Home config; skipped.");
        co_return;
    }
    // Runs the package's own check by name after the profile was reset, and gives it a frame to
    // take effect before the button is examined.
    InvokePrivateMethod(*package, "CheckFreeCoin");
    co_await WaitFrames(1);

    UIButton* button = GetPrivateReference<UIButton>(*package, "btnGet");
    AssertTrue(IsShown(button), "Free coin button is not active.");
    UserInfo& user = UserInfo::Instance();
    const int coinsBefore = user.Coin();
    // Kept for comparison: the press must move this time later as well as add coins, so a grant
    // without a new cooldown fails.
    const double cooldownBefore = user.NextTimeGetFreeCoin();
    InvokeButton(button, "free coin");
    co_await WaitFrames(2);
    AssertTrue(user.Coin() > coinsBefore, "Free coin button did not grant coins.");
    AssertTrue(user.NextTimeGetFreeCoin() > cooldownBefore, "Free coin button did not update the cooldown.");
    _rewardFlowVerified = true;
    LogStep("Free coin reward button granted coins directly and started cooldown.");
}

// Shared by the package and store item tests. View can be any component with a buyButton field,
// and viewName and context serve only for messages.
template <class View>
engine::Routine HomeSceneSmokeTestDriver::TestPurchase(std::string viewName, std::string context) {
    ResetUserState();
    co_await EnsureShopTabVisible();
    const std::vector<View*> views = engine::FindAllInScene<View>();
    // Takes the first view whose button can be clicked, since others in the scene may be hidden or
    // disabled. Finding none is a skip, not a failure.
    const auto view = std::ranges::find_if(views, [](View* candidate) { return IsClickable(BuyButtonOf(*candidate)); });
    if (view == views.end()) {
        LogStep(viewName + " buy button not active in current Home config; skipped.");
        co_return;
    }

    // Taken after the tab switch and right before the press, so that a difference can be put down
    // to the purchase.
    const UserSnapshot before = CaptureUserSnapshot();
    InvokeButton(BuyButtonOf(**view), context);
    co_await WaitFrames(3);
    AssertTrue(HasPurchaseDelta(before, CaptureUserSnapshot()),
               viewName + " click did not change resources or transactions.");
    _iapFlowVerified = true;
    LogStep(viewName + " buy button granted rewards locally.");
    // The purchase may have opened this popup, which would otherwise stay over the shop during the
    // next step.
    UIScreen::CloseIfExists<PurchaseSuccessController>();
    co_await WaitFrames(2);
}

engine::Routine HomeSceneSmokeTestDriver::TestPurchasePackage() {
    return TestPurchase<PurchasePackageView>("PurchasePackageView", "purchase package");
}

engine::Routine HomeSceneSmokeTestDriver::TestStoreItem() {
    return TestPurchase<StoreItemView>("StoreItemView", "store item");
}

engine::Routine HomeSceneSmokeTestDriver::TestNoAdsButtonIfVisible() {
    ResetUserState();
    co_await EnsureShopTabVisible();
    const auto* entry = FindActiveInHomeScene<ButtonNoAds>();
    if (!entry) {
        LogStep("No-ads button not active in current Home config; skipped.");
        co_return;
    }
    // The button is a sibling component on the entry's own node, not a child as in the special
    // deal popup.
    InvokeButton(entry->GetNode().Get<UIButton>(), "no ads");
    co_await WaitFrames(2);
    // Only the state after the press is read, so this counts on ResetUserState to start with ads
    // not removed.
    AssertTrue(UserInfo::Instance().RemoveAds(), "No-ads button did not grant remove-ads locally.");
    _iapFlowVerified = true;
    LogStep("No-ads button granted remove-ads locally.");
}

engine::Routine HomeSceneSmokeTestDriver::TestSpecialDealButtonIfVisible() {
    ResetUserState();
    co_await EnsureShopTabVisible();
    const auto* entry = FindActiveInHomeScene<ButtonSpecialDeal>();
    if (!entry) {
        LogStep("Special deal button not active in current Home config; skipped.");
        co_return;
    }

    const UserSnapshot before = CaptureUserSnapshot();
    // Holds a copy of the first snapshot and takes a new one at each call, so it can be asked
    // again after every press.
    const auto isGranted = [=] { return HasPurchaseDelta(before, CaptureUserSnapshot()); };
    InvokeButton(entry->GetNode().Get<UIButton>(), "special deal");
    co_await WaitUntil([] { return IsClickable(SpecialDealBuyButton()); }, 5, "");
    // Stops at the first press that brings a reward. An offer that needs three presses gets
    // exactly three, and one that never pays ends after ten and fails the assertion below.
    for (int press = 0; press < MostPressesForAnOffer && !isGranted(); ++press) {
        // The button is looked up anew for each press rather than kept across the frames in
        // between, during which the popup can change.
        InvokeButton(SpecialDealBuyButton(), "special deal purchase");
        co_await WaitFrames(5);
    }
    AssertTrue(isGranted(), "Special deal button did not grant rewards locally.");
    _iapFlowVerified = true;
    LogStep("Special deal button triggered direct special-deal fulfillment.");
    UIScreen::CloseIfExists<PurchaseSuccessController>();
    UIScreen::CloseIfExists<SpecialDealsController>();
    co_await WaitFrames(2);
}

} // namespace peelbox
