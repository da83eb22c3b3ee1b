#pragma once

#include "game/framework/Singleton.h"

namespace peelbox {

/// Asks for consent to advertising where that is required, and then starts the advert service.
class UMPManager : public Singleton<UMPManager> {
public:
    /// `callback` runs at the end, also after an error; the other two run before and after the form.
    void InitUMP(engine::Action callback, engine::Action pauseFunc, engine::Action resumeFunc);
    void PauseGame() const;
    void ResumeGame() const;

private:
    void OnWake() override;
    void OnConsentUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    void StartAdvertsAndCallBack() const;

    bool _isDebug = false;
    std::vector<std::string> _testDeviceIds;

    engine::Action _callback;
    engine::Action _pauseFunc;
    engine::Action _resumeFunc;

    ENGINE_FIELDS(UMPManager, Singleton<UMPManager>, _isDebug, _testDeviceIds)
};

} // namespace peelbox
