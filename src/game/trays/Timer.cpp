/*
 * Adds each step's delta to a value, or subtracts it, while running, and emits signals on start,
 * stop, restart and elapse. Either the frame update or the fixed update drives it, as chosen at
 * initialization.
 */
#include "game/trays/Timer.h"

#include "engine/assets/Registration.h"
#include "engine/scene/World.h"

namespace peelbox {

ENGINE_COMPONENT(Timer);

void Timer::Initialize(float startingValue, bool countdown, bool autoReset, bool usesFixedSteps) {
    _startValue = startingValue;
    _countdown = countdown;
    _autoReset = autoReset;
    _usesFixedSteps = usesFixedSteps;
    ResetTimer();
}

void Timer::StartTimer() {
    if (!std::exchange(_isRunning, true))
        _onTimeStart.Emit();
}

void Timer::StopTimer() {
    if (std::exchange(_isRunning, false))
        _onTimerStop.Emit();
}

void Timer::RestartTimer() {
    // The running flag stays as it is, so an auto-reset countdown carries on without a second
    // start signal.
    _value = _startValue;
    _onTimerRestart.Emit();
}

void Timer::ResetTimer() {
    _isRunning = false;
    _value = _startValue;
}

void Timer::Run(float deltaTime) {
    if (!_isRunning)
        return;
    // The test precedes the subtraction: with 0.5 left, a step of 0.6 gives -0.1, and the next
    // step elapses.
    if (!_countdown || _value > 0) {
        _value += _countdown ? -deltaTime : deltaTime;
        return;
    }
    _onTimerElapsed.Emit();
    if (_autoReset)
        RestartTimer();
    else
        StopTimer();
}

void Timer::OnUpdate() {
    if (!_usesFixedSteps)
        Run(engine::Time().delta);
}

void Timer::OnFixedUpdate() {
    if (_usesFixedSteps)
        Run(engine::Time().delta);
}

} // namespace peelbox
