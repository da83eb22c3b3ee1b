#pragma once

#include "engine/device/InputDevice.h"

namespace engine {

/// Turns the mouse wheel into two fingers that land, spread or close smoothly, and lift when it rests.
class WheelPinch {
public:
    /// Positive notches spread the fingers.
    void Turn(float notches);
    /// Appends this frame's events for a pinch around `center`.
    void Step(Vec2 center, std::vector<InputEvent>& events);
    /// Lifts the fingers now, if they are down.
    void End(std::vector<InputEvent>& events);

private:
    void Report(InputEvent::Kind kind, std::vector<InputEvent>& events) const;

    Vec2 _center;
    /// How far each finger is from the centre, and how much further it has yet to go.
    float _reach = 0;
    float _remaining = 0;
    int _restingFrames = 0;
    bool _down = false;
};

} // namespace engine
