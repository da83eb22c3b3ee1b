/*
 * Moves running timers by the frame's game-time delta in the `Timers` phase, and signals a start
 * or stop on a change of state.
 */
#include "engine/scene/Timers.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

FrameTimer::FrameTimer(float initialSeconds) : _initialSeconds(initialSeconds), _seconds(initialSeconds) {
    World::Current().At(FramePhase::Timers).Connect(this, [this] {
        if (_running)
            Advance(Time().delta);
    });
}

void FrameTimer::Start() {
    Reset();
    if (!std::exchange(_running, true))
        _started.Emit();
}

void FrameTimer::Stop() {
    if (std::exchange(_running, false))
        _stopped.Emit();
}

void StopwatchTimer::Advance(float delta) {
    SetCurrentTime(CurrentTime() + delta);
}

void CountdownTimer::Advance(float delta) {
    // Clamped, so a delta of 0.1 with 0.03 left gives exactly 0, and `Stop` signals in that same
    // frame.
    SetCurrentTime(std::max(CurrentTime() - delta, 0.0f));
    if (IsFinished())
        Stop();
}

} // namespace engine
