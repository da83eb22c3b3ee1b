/*
 * Grants a rewarded request at once, while the mediation service's events keep adverts loading
 * behind it. Initialization copies the unit ids, subscribes and asks for the first load; from then
 * on the events drive retries, reloads and grants. `ShowRewarded` and those events share one
 * pending callback, which the first of them to finish uses up.
 */
#include "game/services/ads/Rewarded.h"

#include "engine/assets/Registration.h"
#include "game/services/QMUtils.h"
#include "game/services/ads/MediationManager.h"
#include "game/services/ads/MediationService.h"
#include "game/services/analytics/SDKManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

ENGINE_COMPONENT(Rewarded);

void Rewarded::InitializeRewardedAds() {
    _bidFloorEnabled = QMData::GetBoolData("bid_floor_enabled_rewarded");
    const auto* manager = GetNode().FindInParents<MediationManager>();
    if (!manager || manager->RewardedUnitIds().empty() || manager->RewardedUnitIds().front().empty()) {
        QMUtils::Log("Rewarded Ad Unit ID is null or empty", engine::LogLevel::Error);
        return;
    }
    _unitIds = manager->RewardedUnitIds();
    // Connected before the first `Load`, so an answer given during that call is heard. The ids
    // must be in place by then, because a failed load divides by their count.
    engine::Service<MediationService>().RewardedEvents().Connect(this, &Rewarded::OnAdEvent);
    QMUtils::Log("Rewarded ads initialized");
    Load();
}

void Rewarded::ShowRewarded(AdCallback callback, std::string_view placement) {
    _callback = std::move(callback);
    engine::LogInfo("Rewarded.ShowRewarded: grant rewarded result directly, placement={}", placement);
    InvokeCallBack(true);
}

void Rewarded::InvokeCallBack(bool success) {
    engine::CallOnce(_callback, success);
}

void Rewarded::OnAdEvent(const AdEvent& event) {
    switch (event.kind) {
    case AdEvent::Kind::Loaded:
        SDKManager::PushAFEvent("af_rewarded_ad_loaded");
        _retryCount = 0;
        break;
    case AdEvent::Kind::LoadFailed:
        ++_retryCount;
        // Allows one round of units: with three, failures move the index from 0 to 1 to 2 and back
        // to 0, where no load follows. A single unit is not retried.
        _unitIndex = (_unitIndex + 1) % _unitIds.size();
        if (_unitIndex != 0)
            Load();
        break;
    case AdEvent::Kind::Displayed: SDKManager::PushAFEvent("af_rewarded_ad_displayed"); break;
    case AdEvent::Kind::DisplayFailed:
        engine::LogWarning(
            "Rewarded.OnRewardedAdFailedToDisplayEvent: grant rewarded result directly after display failure");
        Grant();
        break;
    case AdEvent::Kind::Hidden:
        _unitIndex = 0;
        Load();
        break;
    case AdEvent::Kind::RewardReceived:
        QMUtils::Log("On Reward Received: " + event.text);
        Grant();
        break;
    }
}

void Rewarded::Grant() {
    // Set before the callback runs, so that the callback already sees `IsRewardGranted` as true.
    _isRewardGranted = true;
    InvokeCallBack(true);
}

void Rewarded::Load() {
    engine::Service<MediationService>().LoadRewarded(_unitIds[_unitIndex]);
}

} // namespace peelbox
