#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {

/// The two fingers of the pinch that the mouse wheel stands for.
constexpr int WheelFingers[] = {-1, -2};

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, KeyDown, KeyUp, Text };

    Kind kind = Kind::FingerMove;
    /// The same from a finger's press to its release.
    int finger = 0;
    /// On the virtual screen.
    Vec2 position;
    /// A key's name ("A", "Return", "Backspace", "Escape"), or the typed text in UTF-8.
    std::string text;
};

/// Fingers and keys. The mouse is a finger, and its wheel a pinch of two.
class InputDevice {
public:
    virtual ~InputDevice() = default;

    /// Appends what has happened since the last call; called once a frame.
    virtual void TakeEvents(std::vector<InputEvent>& events) = 0;
};

} // namespace engine
