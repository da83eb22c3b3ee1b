/*
 * Waits a second after being enabled, then passes the stored callback and placement to
 * GameService, which reports success.
 */
#include "game/services/ads/AdsBreakController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/framework/DelayedCalls.h"
#include "game/services/GameService.h"

namespace peelbox {
namespace {

constexpr float BreakSeconds = 1;

} // namespace

ENGINE_COMPONENT(AdsBreakController);

void AdsBreakController::Init(AdCallback callback, std::string placement) {
    _callback = std::move(callback);
    _placement = std::move(placement);
}

void AdsBreakController::OnEnable() {
    engine::LogInfo("AdsBreakController enabled");
    // Both fields are read when the delay ends, and the exchange empties the callback so that it
    // is handed over once.
    DelayCall(this, BreakSeconds,
              [this] { GameService::Instance().OnAdBreakClosed(std::exchange(_callback, nullptr), _placement); });
}

} // namespace peelbox
