#pragma once

#include "engine/core/Signal.h"

namespace engine {

/// Counts game time while it runs. Its holder owns it; destroying it is all the clean-up there is.
class FrameTimer : public Object {
public:
    /// Goes back to the initial time and runs.
    void Start();
    void Stop();
    /// Pausing and resuming keep the time and raise nothing.
    void Pause() { _running = false; }
    void Resume() { _running = true; }
    /// Goes back to the initial time, or to a new one, without starting or stopping.
    void Reset() { _seconds = _initialSeconds; }
    void Reset(float initialSeconds) { _seconds = _initialSeconds = initialSeconds; }

    bool IsRunning() const { return _running; }
    float CurrentTime() const { return _seconds; }
    void SetCurrentTime(float seconds) { _seconds = seconds; }

    Signal<>& Started() { return _started; }
    Signal<>& Stopped() { return _stopped; }

protected:
    explicit FrameTimer(float initialSeconds);

private:
    virtual void Advance(float delta) = 0;

    float _initialSeconds;
    float _seconds;
    bool _running = false;
    Signal<> _started;
    Signal<> _stopped;
};

/// Counts up from its initial time.
class StopwatchTimer final : public FrameTimer {
public:
    explicit StopwatchTimer(float initialSeconds = 0) : FrameTimer(initialSeconds) {}

private:
    void Advance(float delta) override;
};

/// Counts down, and stops at 0.
class CountdownTimer final : public FrameTimer {
public:
    explicit CountdownTimer(float seconds) : FrameTimer(seconds) {}

    bool IsFinished() const { return CurrentTime() <= 0; }

private:
    void Advance(float delta) override;
};

} // namespace engine
