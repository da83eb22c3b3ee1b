#pragma once

#include "engine/core/Signal.h"
#include "game/framework/Singleton.h"

namespace peelbox {

/// Checks the connection at an interval. It probes only when the device itself reports no network.
class InternetWatchdog : public PersistentSingleton<InternetWatchdog> {
public:
    bool IsConnectedToInternet() const { return _isConnectedToInternet; }
    void SetIsConnectedToInternet(bool connected);
    /// With the new state.
    engine::Signal<bool>& InternetStatusChanged() { return _internetStatusChanged; }

    void StartCheck();
    void StopCheck();
    /// Starts the interval again.
    void CheckNow() { _timer = 0; }

    void SetShowPopup(bool show) { _showInternetPopup = show; }
    /// Checks at once, and tells whether the player should be asked to connect.
    bool CheckAndShowPopup();

private:
    void OnEnable() override { StartCheck(); }
    void OnDisable() override { StopCheck(); }
    void OnQuit() override { StopCheck(); }
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    engine::Routine CheckRepeatedly();
    void Check();

    bool _showInternetPopup = false;
    /// Seconds between checks.
    float _checkTimer = 5;
    /// Without one nothing is probed.
    std::string _probeAddress;

    float _timer = 0;
    bool _isConnectedToInternet = false;
    engine::RoutineHandle _checking;
    engine::Signal<bool> _internetStatusChanged;

    ENGINE_FIELDS(InternetWatchdog, PersistentSingleton<InternetWatchdog>, _showInternetPopup, _checkTimer,
                  _probeAddress)
};

} // namespace peelbox
