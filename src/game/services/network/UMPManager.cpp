#include "game/services/network/UMPManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/services/ads/MediationService.h"
#include "game/services/network/ConsentService.h"

namespace peelbox {
namespace {

/// Takes a copy, because the callback may start a new flow and so replace itself.
void Run(engine::Action callback) {
    if (callback)
        callback();
}

} // namespace

ENGINE_COMPONENT(UMPManager);

void UMPManager::InitUMP(engine::Action callback, engine::Action pauseFunc, engine::Action resumeFunc) {
    engine::LogInfo("OskelUMP 0");
    _callback = std::move(callback);
    _pauseFunc = std::move(pauseFunc);
    _resumeFunc = std::move(resumeFunc);

    engine::LogInfo("OskelUMP {}", _isDebug ? 4 : 5);
    const auto request =
        _isDebug ? ConsentRequest{.debugAsEuropean = true, .testDeviceIds = _testDeviceIds} : ConsentRequest{};
    engine::LogInfo("OskelUMP 1");
    engine::Service<ConsentService>().Update(request, Guarded([this](const auto& error) { OnConsentUpdated(error); }));
}

void UMPManager::PauseGame() const {
    Run(_pauseFunc);
}

void UMPManager::ResumeGame() const {
    Run(_resumeFunc);
}

void UMPManager::OnWake() {
    Singleton::OnWake();
    GetNode().KeepAcrossScenes();
}

void UMPManager::OnConsentUpdated(const std::optional<std::string>& error) {
    engine::LogInfo("OskelUMP 6");
    if (error) {
        engine::LogError("Error: {}", *error);
        StartAdvertsAndCallBack();
        engine::LogInfo("OskelUMP 3");
        return;
    }
    PauseGame();
    engine::Service<ConsentService>().ShowFormIfRequired(
        Guarded([this](const auto& formError) { OnFormDismissed(formError); }));
}

void UMPManager::OnFormDismissed(const std::optional<std::string>& error) {
    engine::LogInfo("OskelUMP 2");
    if (error)
        engine::LogError("Consent form error: {}", *error);
    StartAdvertsAndCallBack();
    ResumeGame();
    engine::LogInfo("OskelUMP 3");
}

void UMPManager::StartAdvertsAndCallBack() const {
    engine::LogInfo("OskelUMP 12");
    engine::LogInfo("OskelUMP 13");
    engine::Service<MediationService>().Initialize([] { engine::LogInfo("Mobile Ads initialized"); });
    engine::LogInfo("OskelUMP 13");
    Run(_callback);
}

} // namespace peelbox
