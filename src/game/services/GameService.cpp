/*
 * Keeps the current mode and level, answers advert requests and opens the offer popups. A rewarded
 * request goes through Constant and is answered once the reward is granted. An interstitial break
 * goes from TriggerAdInter to the AdsBreak screen, which calls OnAdBreakClosed when its pause
 * ends; `_triggerAdsBreak` is up in between. The popup checks compare the level with remote
 * settings and open nothing themselves.
 */
#include "game/services/GameService.h"

#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/screens/shop/NoAdsController.h"
#include "game/screens/shop/SpecialDealsController.h"
#include "game/services/Constant.h"
#include "game/services/ads/AdsBreakController.h"
#include "game/services/remote/QMData.h"

namespace peelbox {
namespace {

void SpecialDealsOnScreenLoad(SpecialDealsController& popup) {
    popup.Init(IAPPlacement::IngamePopup, IAPTriggerTypeEnum::Popup);
}

// The ordinary setup runs first, so that the placement and trigger have been passed in when the
// purchase starts.
void SpecialDealsDirectGrantOnScreenLoad(SpecialDealsController& popup) {
    SpecialDealsOnScreenLoad(popup);
    popup.TriggerDirectPurchase();
}

} // namespace

GameService& GameService::Instance() {
    return engine::Service<GameService>();
}

void GameService::PlayGameMode(GamePlayMode mode, int level, const engine::Action& callback) {
    _currentGameMode = mode;
    _currentLevel = level;
    _useSkipLevel = false;
    // Called last, so the callback already reads the new mode and level.
    engine::CallIfSet(callback);
}

void GameService::PlayNextGame(const engine::Action& callback) {
    PlayGameMode(_currentGameMode, _currentLevel + 1, callback);
}

void GameService::ShowAdInter(const AdCallback& callback, bool isResume, std::string_view placement,
                              bool checkPreviousLevel) {
    // Lowers the flag as OnAdBreakClosed does, so a new break can be requested after this call.
    _triggerAdsBreak = false;
    engine::LogInfo(
        "GameService.ShowAdInter: skip interstitial directly, placement={}, isResume={}, checkPreviousLevel={}",
        OrUnknown(placement), engine::BoolText(isResume), engine::BoolText(checkPreviousLevel));
    ReportSuccess(callback);
}

void GameService::ShowAdNotification(const AdCallback& callback, bool checkPreviousLevel, std::string_view placement) {
    engine::LogInfo(
        "GameService.ShowAdNotification: skip interstitial notification directly, placement={}, checkPreviousLevel={}",
        OrUnknown(placement), engine::BoolText(checkPreviousLevel));
    ReportSuccess(callback);
}

void GameService::ShowAdResume(const AdCallback& callback) {
    engine::LogInfo("GameService.ShowAdResume: skip resume ad directly, placement=resume_ads");
    ReportSuccess(callback);
}

void GameService::ShowAdRewarded(AdCallback callback, std::string placement) {
    // The callback and placement are moved into the closure because the reward may come long after
    // this method has returned. A video that is not watched brings no answer, not a false one.
    Constant::Instance().OpenVideo([callback = std::move(callback), placement = std::move(placement)] {
        engine::LogInfo("GameService.ShowAdRewarded: rewarded callback success, placement={}", OrUnknown(placement));
        ReportSuccess(callback);
    });
}

void GameService::TriggerAdInter(AdCallback callback, bool /*isResume*/, std::string placement) {
    // Raises the flag and tests its old value in one step: the first request finds false and goes
    // on, the next finds true and leaves.
    if (std::exchange(_triggerAdsBreak, true))
        return;
    engine::LogInfo("AdsBreak{}", OrUnknown(placement));
    auto init = [callback = std::move(callback), placement = std::move(placement)](AdsBreakController& screen) {
        screen.Init(callback, placement);
    };
    Core::Add<AdsBreakController>(AdsBreakController::NAME, std::move(init), {.hideTopScreen = false});
}

void GameService::OnAdBreakClosed(const AdCallback& callback, std::string_view placement) {
    // Cleared before the callback runs, so the callback may itself ask for another break.
    _triggerAdsBreak = false;
    engine::LogInfo("GameService.OnAdBreakClosed: continue directly after skipped interstitial, placement={}",
                    OrUnknown(placement));
    ReportSuccess(callback);
}

// The level must match the setting exactly: with a setting of 10, level 10 qualifies and level 11
// does not. The two checks below compare in the same way.
bool GameService::CheckWillShowRatingPopup(int level) const {
    return !UserInfo::Instance().HasReviewed() && QMData::GetBoolData("rating_popup") &&
           level == QMData::GetIntData("show_rating_popup");
}

bool GameService::CheckWillShowNoAdsBundlePopup(int level) const {
    return QMData::GetBoolData("show_no_ads") && !UserInfo::Instance().RemoveAdsBundle() &&
           level == QMData::GetIntData("level_trigger_popup_noads");
}

bool GameService::CheckWillShowSpecialDealPopup(int level) const {
    return QMData::GetBoolData("special_deal") && level == QMData::GetIntData("level_trigger_popup_special_bundle");
}

bool GameService::CanShowNoAdsOffer() const {
    engine::LogInfo("CanShowNoAdsOffer check");
    return false;
}

void GameService::ShowSpecialDealPopup() {
    Core::Add<SpecialDealsController>(SpecialDealsController::NAME, SpecialDealsOnScreenLoad);
    Constant::Instance().ChangeState(HostState::PopupOpened);
}

// Unlike ShowSpecialDealPopup, this does not tell the host that a popup has opened.
void GameService::GrantSpecialDealDirectly() {
    Core::Add<SpecialDealsController>(SpecialDealsController::NAME, SpecialDealsDirectGrantOnScreenLoad);
}

void GameService::ShowNoAdsPopup() {
    Core::Add<NoAdsController>(NoAdsController::NAME);
}

} // namespace peelbox
