#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
struct Finger;
}

namespace peelbox {

/// Beside a `TapeManager`, it decides what becomes of the tape that a press chose: lifting the finger commits it, and
/// a fast move or a long hold cancels it.
class TapeTouchController : public engine::Component {
public:
    static bool IsInputBlocked();
    void CancelAndReset();
    /// Sets the hold limit from a tuning field, when its text is a number.
    void OnTimeChanged(std::string_view text);

private:
    void OnEnable() override;
    void OnDisable() override;

    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerUpdate(const engine::Finger& finger);
    void HandleFingerUp(const engine::Finger& finger);
    void StartTimeCount();
    void StopTimeCount();
    engine::Routine TimeCountCorou();
    void StopWatching();

    /// The longest hold that is still a tap, in seconds of real time.
    float _timeValue = 2;
    std::optional<int> _activeFingerId;
    engine::RoutineHandle _holdTimer;
};

} // namespace peelbox
