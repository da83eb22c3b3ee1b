/*
 * Keeps the last known connection state and signals when it changes. Checks come from a repeating
 * routine, from returning to the game and from `CheckAndShowPopup`, and `Check` feeds its result
 * to `SetIsConnectedToInternet`.
 */
#include "game/services/network/InternetWatchdog.h"

#include "engine/assets/Registration.h"
#include "engine/device/Network.h"
#include "game/data/profile/UserInfo.h"
#include "game/services/network/InternetUtils.h"

namespace peelbox {

ENGINE_COMPONENT(InternetWatchdog);

void InternetWatchdog::SetIsConnectedToInternet(bool connected) {
    // The new state is stored before the signal, so listeners read the current value; an unchanged
    // state emits nothing.
    if (std::exchange(_isConnectedToInternet, connected) != connected)
        _internetStatusChanged.Emit(connected);
}

void InternetWatchdog::StartCheck() {
    // A second start while the routine runs is ignored, so two loops never share `_timer`.
    if (!_checking.IsRunning())
        _checking = StartRoutine(CheckRepeatedly());
}

void InternetWatchdog::StopCheck() {
    _checking.Stop();
}

bool InternetWatchdog::CheckAndShowPopup() {
    Check();
    // Only answers whether the popup is due; showing it is left to the caller.
    return !_isConnectedToInternet && UserInfo::Instance().CanForceInternet() && _showInternetPopup;
}

void InternetWatchdog::OnPause(bool paused) {
    if (!paused)
        CheckNow();
}

void InternetWatchdog::OnFocus(bool focused) {
    if (focused)
        CheckNow();
}

engine::Routine InternetWatchdog::CheckRepeatedly() {
    while (true) {
        co_await engine::NextFrame();
        _timer += engine::Time().delta;
        if (_timer >= _checkTimer) {
            Check();
            _timer = 0;
        }
    }
}

void InternetWatchdog::Check() {
    // The probe holds up the frame until it is answered or times out, so it runs only when the
    // device reports no network and an address is set.
    SetIsConnectedToInternet(engine::GetDevices().network.IsReachable() ||
                             (!_probeAddress.empty() && InternetUtils::IsInternetEnabled(_probeAddress)));
}

} // namespace peelbox
