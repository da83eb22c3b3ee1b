/*
 * Answers a request for a resume advert at once, logging the placement and reporting success to
 * the caller without showing anything.
 */
#include "game/services/ads/AppOpenAdManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"

namespace peelbox {

ENGINE_COMPONENT(AppOpenAdManager);

void AppOpenAdManager::ShowAOAResume(const AdCallback& callback, std::string_view placement) {
    engine::LogInfo("AppOpenAdManager.ShowAOAResume: skip resume ad directly, placement={}", OrUnknown(placement));
    ReportSuccess(callback);
}

} // namespace peelbox
