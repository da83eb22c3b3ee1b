#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace peelbox {

/// Counts game time up, or down to an end.
class Timer : public engine::Component {
public:
    /// Leaves the timer stopped. With `autoReset`, a finished countdown starts again.
    void Initialize(float startingValue, bool countdown, bool autoReset, bool usesFixedSteps = false);
    void StartTimer();
    void StopTimer();
    /// Back to the starting value, running or not.
    void RestartTimer();
    /// Stops and goes back to the starting value, raising nothing.
    void ResetTimer();
    /// One step. A countdown elapses in the step after the one that takes it to 0.
    void Run(float deltaTime);

    float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    void AddTimerValue(float value) { _value += value; }
    bool IsRunning() const { return _isRunning; }

    engine::Signal<>& OnTimerElapsed() { return _onTimerElapsed; }
    engine::Signal<>& OnTimeStart() { return _onTimeStart; }
    engine::Signal<>& OnTimerStop() { return _onTimerStop; }
    engine::Signal<>& OnTimerRestart() { return _onTimerRestart; }

private:
    void OnUpdate() override;
    void OnFixedUpdate() override;

    float _value = 0;
    float _startValue = 0;
    bool _isRunning = false;
    bool _countdown = false;
    bool _autoReset = false;
    bool _usesFixedSteps = false;
    engine::Signal<> _onTimerElapsed;
    engine::Signal<> _onTimeStart;
    engine::Signal<> _onTimerStop;
    engine::Signal<> _onTimerRestart;

    ENGINE_FIELDS(Timer, Component, _value, _startValue, _isRunning, _countdown, _autoReset, _usesFixedSteps)
};

} // namespace peelbox
