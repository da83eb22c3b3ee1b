#pragma once

#include "engine/core/Signal.h"
#include "engine/device/InputDevice.h"

#include <span>
#include <string_view>

namespace engine {

/// A finger in the present frame. Positions are on the virtual screen, with Y upward.
struct Finger {
    /// The lowest number that was free at the press; it stays until the release.
    int index = 0;
    /// The input device's own number for it.
    int deviceId = 0;
    Vec2 position;
    Vec2 startPosition;
    /// The movement since the last frame.
    Vec2 delta;
    /// Unscaled seconds since the press.
    float age = 0;
    /// It went down in this frame.
    bool pressed = false;
    /// It lifted in this frame, which is never the frame of its press.
    bool released = false;
    bool overUi = false;
    bool startedOverUi = false;

    /// The mouse wheel's pinch is meant for the scene: it is never over UI, and the canvas ignores it.
    bool IsFromWheel() const { return deviceId == WheelFingers[0] || deviceId == WheelFingers[1]; }
};

/// The frame's snapshot of fingers and keys, taken before any hook runs. Events that come too fast for one frame are
/// spread over the next ones: a press is seen where it landed, and never in the frame of a release before it.
class Input : public Object {
public:
    Input();

    /// In the order they went down, with those that lifted in this frame.
    std::span<const Finger> Fingers() const { return _fingers; }
    const Finger* FindFinger(int index) const;
    /// How many fingers are down and stay down.
    int DownCount() const;

    bool WasKeyPressed(std::string_view name) const;
    bool IsKeyDown(std::string_view name) const;
    /// This frame's key presses and typed text, in order.
    std::span<const InputEvent> KeyEvents() const { return _keyEvents; }

    /// These come after the update hooks: presses, then an update for every finger, then releases.
    Signal<const Finger&>& FingerDown() { return _fingerDown; }
    Signal<const Finger&>& FingerUpdate() { return _fingerUpdate; }
    Signal<const Finger&>& FingerUp() { return _fingerUp; }

    /// How the canvas tells whether a point of the screen lies on UI.
    void SetUiTest(std::function<bool(Vec2)> isOverUi) { _isOverUi = std::move(isOverUi); }

private:
    void TakeSnapshot();
    void AgeFingers();
    /// False for an event that must wait for the next frame, along with all that follow it.
    bool Apply(const InputEvent& event);
    bool Press(const InputEvent& event);
    bool MoveOrLift(const InputEvent& event);
    void RaiseFingerEvents();

    std::vector<InputEvent> _waiting;
    std::vector<Finger> _fingers;
    std::vector<std::string> _keysDown;
    std::vector<InputEvent> _keyEvents;
    std::function<bool(Vec2)> _isOverUi;
    Signal<const Finger&> _fingerDown;
    Signal<const Finger&> _fingerUpdate;
    Signal<const Finger&> _fingerUp;
};

/// The current world's input.
Input& GetInput();

} // namespace engine
