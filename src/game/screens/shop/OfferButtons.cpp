/*
 * Runs the buttons that remove adverts or open a deal, and shows or hides the banner's
 * placeholder. ButtonNoAds and ButtonCloseBanner share GrantNoAds, which stores the purchase state
 * and then announces it with BuyNoAdsEvent. Buttons with nothing to offer switch off their own
 * node, and nothing here switches it on again.
 */
#include "game/screens/shop/OfferButtons.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/services/GameService.h"
#include "game/services/ads/MediationManager.h"
#include "game/services/remote/QMData.h"
#include "game/services/store/IAPManager.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ButtonNoAds);
ENGINE_COMPONENT(ButtonSpecialDeal);
ENGINE_COMPONENT(ButtonCloseBanner);
ENGINE_COMPONENT(AdsBannerPlaceHolder);

namespace {

constexpr int FirstLevelWithOffers = 2;
constexpr int FirstLevelWithNoAdsInGame = 12;

// The resources are set before the event goes out, because listeners read them: ButtonNoAds would
// otherwise still see no bundle and scale itself to 1.
void GrantNoAds() {
    const OneSave together;
    UserInfo::Instance().SetResource(ID::RemoveAds, 1);
    UserInfo::Instance().SetResource(ID::RemoveAdsBundle, 1);
    Bus().Publish(BuyNoAdsEvent{.isBuyNoAds = true});
}

} // namespace

void ButtonNoAds::OnWake() {
    BaseUIButton::OnWake();
    Bus().Subscribe<BuyNoAdsEvent>(this, [this](const BuyNoAdsEvent& event) {
        if (event.isBuyNoAds)
            SetupVisibility();
    });
}

void ButtonNoAds::OnEnable() {
    // A player at level 5 sees the button at home but not in a game, where it needs level 12.
    const int firstLevel = _isInHome ? FirstLevelWithOffers : FirstLevelWithNoAdsInGame;
    if (UserInfo::Instance().RemoveAdsBundle() || UserLevelInfo::Instance().Level() < firstLevel)
        GetNode().SetActive(false);
}

void ButtonNoAds::OnClick() {
    GrantNoAds();
    LogInfo("ButtonNoAds: granted no-ads directly");
}

void ButtonNoAds::SetupVisibility() {
    // A button that OnEnable has switched off needs no scale and starts no wait.
    if (!GetNode().IsActiveInScene())
        return;
    ApplyScale();
    // The scale is set now and once more when the store is ready, in case the bundle's state has
    // changed by then. Stopping the old wait keeps repeated calls down to one.
    _storeWait.Stop();
    _storeWait = StartRoutine(ApplyScaleOnceStoreIsOpen());
}

void ButtonNoAds::ApplyScale() {
    // The button is still springing back from the press.
    KillTweens(&GetNode());
    // A scale of 0 hides the button but leaves its node active, so the store wait can still bring
    // it back.
    GetNode().SetLocalScale(UserInfo::Instance().RemoveAdsBundle() ? 0 : 1);
}

Routine ButtonNoAds::ApplyScaleOnceStoreIsOpen() {
    // Polled, as the manager may not exist yet. HasInstance has to be asked before Instance is
    // used.
    co_await Until([] { return IAPManager::HasInstance() && IAPManager::Instance().IsInitialized(); });
    ApplyScale();
}

void ButtonSpecialDeal::SetupVisibility() {
    if (!QMData::GetBoolData("special_deal") || UserLevelInfo::Instance().Level() < FirstLevelWithOffers)
        GetNode().SetActive(false);
}

void ButtonSpecialDeal::OnClick() {
    GameService::Instance().ShowSpecialDealPopup();
}

void ButtonCloseBanner::OnWake() {
    BindClick(GetNode().Get<Button>(), this, &ButtonCloseBanner::OnCloseBanner);
}

void ButtonCloseBanner::OnEnable() {
    // Asks for RemoveAds, not for the bundle that ButtonNoAds goes by. GrantNoAds sets both.
    if (UserInfo::Instance().RemoveAds())
        GetNode().SetActive(false);
}

void ButtonCloseBanner::OnCloseBanner() {
    GrantNoAds();
    LogInfo("ButtonCloseBanner: granted no-ads directly");
    // Hides itself directly, as it does not subscribe to the event that GrantNoAds publishes.
    GetNode().SetActive(false);
}

void AdsBannerPlaceHolder::OnWake() {
    Bus().Subscribe<AdBannerEvent>(this, [this](const AdBannerEvent& event) { ShowTarget(event.showBanner); });
}

void AdsBannerPlaceHolder::OnEnable() {
    // The event only tells of changes, so the present state of the banner is read here.
    if (const MediationManager* adverts = MediationManager::Instance())
        ShowTarget(adverts->IsBannerShowing());
}

void AdsBannerPlaceHolder::ShowTarget(bool show) {
    if (_target)
        _target->SetActive(show);
}

} // namespace peelbox
