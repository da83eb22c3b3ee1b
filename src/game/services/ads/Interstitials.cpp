/*
 * Completes every full-screen advert request as a success. `ShowInterstitial` stores the callback
 * and spends it in the same call through `InvokeCallBack`, so a later `InvokeCallBack` finds
 * nothing left to run.
 */
#include "game/services/ads/Interstitials.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace peelbox {

ENGINE_COMPONENT(Interstitials);

void Interstitials::ShowInterstitial(bool isResume, AdCallback callback, std::string_view placement) {
    _callback = std::move(callback);
    engine::LogInfo("Interstitials.ShowInterstitial: skip interstitial directly, placement={}, isResume={}", placement,
                    engine::BoolText(isResume));
    InvokeCallBack(true);
}

void Interstitials::InvokeCallBack(bool success) {
    engine::CallOnce(_callback, success);
}

} // namespace peelbox
