/*
 * Answers interstitial and rewarded requests with success, without asking the advert service. Both
 * methods log the request and pass the caller's callback straight to `ReportSuccess`; nothing is
 * stored here, so one request cannot replace another's callback.
 */
#include "game/services/ads/MediationManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace peelbox {

ENGINE_COMPONENT(MediationManager);

void MediationManager::ShowInterstitials(bool isResume, const AdCallback& callback, std::string_view placement) {
    engine::LogInfo("MediationManager.ShowInterstitials: skip interstitial directly, placement={}, isResume={}",
                    OrUnknown(placement), engine::BoolText(isResume));
    ReportSuccess(callback);
}

void MediationManager::ShowRewarded(const AdCallback& callback, std::string_view placement) {
    engine::LogInfo("MediationManager.ShowRewarded: grant rewarded result directly, placement={}",
                    OrUnknown(placement));
    ReportSuccess(callback);
}

} // namespace peelbox
