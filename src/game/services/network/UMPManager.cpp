/*
 * Gets consent settled before adverts start: it asks the consent service for an update, lets it
 * show a form if one is required, then initializes the mediation service and runs the caller's
 * callback. An update error skips the form, yet still starts the adverts. The three actions are
 * kept in members because later steps of the flow, reached through the service's callbacks, need
 * them.
 */
#include "game/services/network/UMPManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "game/services/ads/MediationService.h"
#include "game/services/network/ConsentService.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(UMPManager);

void UMPManager::InitUMP(Action callback, Action pauseFunc, Action resumeFunc) {
    LogInfo("OskelUMP 0");
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);

    LogInfo("{}", _isDebug ? "OskelUMP 4" : "OskelUMP 5");
    // Outside debug mode the request keeps its defaults, so `_testDeviceIds` has no effect.
    const auto request =
        _isDebug ? ConsentRequest{.debugAsEuropean = true, .testDeviceIds = _testDeviceIds} : ConsentRequest{};
    LogInfo("OskelUMP 1");
    Service<ConsentService>().Update(request, Guarded([this](const auto& error) { OnConsentUpdated(error); }));
}

// Each callback runs as a copy, because it may start a new flow and so replace itself.
void UMPManager::PauseGame() const {
    CallIfSet(Action(_pauseFunc));
}

void UMPManager::ResumeGame() const {
    CallIfSet(Action(_resumeFunc));
}

void UMPManager::OnWake() {
    Singleton::OnWake();
    GetNode().KeepAcrossScenes();
}

void UMPManager::OnConsentUpdated(const std::optional<std::string>& error) {
    LogInfo("OskelUMP 6");
    if (error) {
        LogError("Error: {}", *error);
        StartAdvertsAndCallBack();
        LogInfo("OskelUMP 3");
        return;
    }
    // Pausing only after a successful update keeps pause and resume paired: the error branch
    // returns having called neither.
    PauseGame();
    Service<ConsentService>().ShowFormIfRequired(
        Guarded([this](const auto& formError) { OnFormDismissed(formError); }));
}

void UMPManager::OnFormDismissed(const std::optional<std::string>& error) {
    LogInfo("OskelUMP 2");
    if (error)
        LogError("Consent form error: {}", *error);
    // A form error does not stop the flow. The callback runs before `ResumeGame`, so it must not
    // count on the game having resumed.
    StartAdvertsAndCallBack();
    ResumeGame();
    LogInfo("OskelUMP 3");
}

void UMPManager::StartAdvertsAndCallBack() const {
    LogInfo("OskelUMP 12");
    LogInfo("OskelUMP 13");
    Service<MediationService>().Initialize([] { LogInfo("Mobile Ads initialized"); });
    LogInfo("OskelUMP 13");
    // Runs once `Initialize` returns, without waiting for the lambda that logs its completion.
    CallIfSet(Action(_callback));
}

} // namespace peelbox
