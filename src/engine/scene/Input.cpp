/*
 * Turns the device's stream of events into one steady picture of fingers and keys per frame, then
 * emits finger signals from it. In the input phase, old fingers are aged and waiting events are
 * applied in order until one refuses; that one and those behind it stay in `_waiting`. The finger
 * phase only reads the result.
 */
#include "engine/scene/Input.h"

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Input::Input() {
    World::Current().At(FramePhase::Input).Connect(this, &Input::TakeSnapshot);
    World::Current().At(FramePhase::Fingers).Connect(this, &Input::RaiseFingerEvents);
}

const Finger* Input::FindFinger(int index) const {
    const auto finger = std::ranges::find(_fingers, index, &Finger::index);
    return finger == _fingers.end() ? nullptr : &*finger;
}

int Input::DownCount() const {
    // A finger that lifted in this frame is still listed, but no longer counts.
    return static_cast<int>(std::ranges::count(_fingers, false, &Finger::released));
}

bool Input::WasKeyPressed(std::string_view name) const {
    return std::ranges::any_of(_keyEvents, [&](const InputEvent& event) {
        return event.kind == InputEvent::Kind::KeyDown && event.text == name;
    });
}

bool Input::IsKeyDown(std::string_view name) const {
    // A key that went down and up before one snapshot has already left `_keysDown`; its press
    // event still makes it count as down for that frame.
    return Contains(_keysDown, name) || WasKeyPressed(name);
}

void Input::TakeSnapshot() {
    // Ageing comes before the new events, or it would wipe the `pressed` marks and deltas they
    // set.
    AgeFingers();
    _keyEvents.clear();

    GetDevices().input.TakeEvents(_waiting);
    auto next = _waiting.begin();
    while (next != _waiting.end() && Apply(*next))
        ++next;
    _waiting.erase(_waiting.begin(), next);

    for (Finger& finger : _fingers) {
        // The UI test waits until all events are applied, so it sees the finger's final position
        // for this frame.
        finger.overUi = !finger.IsFromWheel() && _isOverUi && _isOverUi(finger.position);
        if (finger.pressed)
            finger.startedOverUi = finger.overUi;
    }
}

void Input::AgeFingers() {
    std::erase_if(_fingers, [](const Finger& finger) { return finger.released; });
    for (Finger& finger : _fingers) {
        finger.delta = Vec2(0);
        finger.age += Time().unscaledDelta;
        finger.pressed = false;
    }
}

bool Input::Apply(const InputEvent& event) {
    switch (event.kind) {
    case InputEvent::Kind::FingerDown: return Press(event);
    case InputEvent::Kind::FingerMove:
    case InputEvent::Kind::FingerUp: return MoveOrLift(event);
    case InputEvent::Kind::KeyDown:
        // A key repeated without a release is held once, so a single release clears it, but each
        // repeat still enters `_keyEvents`.
        if (!Contains(_keysDown, event.text))
            _keysDown.push_back(event.text);
        _keyEvents.push_back(event);
        break;
    case InputEvent::Kind::KeyUp: RemoveFirst(_keysDown, event.text); break;
    case InputEvent::Kind::Text: _keyEvents.push_back(event); break;
    }
    return true;
}

bool Input::Press(const InputEvent& event) {
    // Presses are reported before releases, so two quick taps in one frame would look like two fingers at once.
    if (std::ranges::any_of(_fingers, &Finger::released))
        return false;

    // The device never reported this finger's last release.
    if (const auto stale = std::ranges::find(_fingers, event.finger, &Finger::deviceId); stale != _fingers.end()) {
        // If that old press is itself from this frame, it is first shown unreleased. The next
        // frame marks it released, and the one after drops it and admits the new press.
        stale->released = !stale->pressed;
        return false;
    }

    // With fingers 0 and 2 listed, the new one gets 1.
    int index = 0;
    while (FindFinger(index))
        ++index;
    _fingers.push_back({.index = index,
                        .deviceId = event.finger,
                        .position = event.position,
                        .startPosition = event.position,
                        .pressed = true});
    return true;
}

bool Input::MoveOrLift(const InputEvent& event) {
    const auto finger = std::ranges::find(_fingers, event.finger, &Finger::deviceId);
    // An event without a live finger is used up, since refusing it would hold up the whole queue.
    if (finger == _fingers.end() || finger->released)
        return true;
    // Moving now would hide where the press landed, so the event waits a frame.
    if (finger->pressed)
        return false;
    // Moves within one frame add up: x going from 10 to 14 to 11 gives a delta of 1.
    finger->delta += event.position - finger->position;
    finger->position = event.position;
    finger->released = event.kind == InputEvent::Kind::FingerUp;
    return true;
}

void Input::RaiseFingerEvents() {
    for (const Finger& finger : _fingers) {
        if (finger.pressed)
            _fingerDown.Emit(finger);
    }
    for (const Finger& finger : _fingers)
        _fingerUpdate.Emit(finger);
    for (const Finger& finger : _fingers) {
        if (finger.released)
            _fingerUp.Emit(finger);
    }
}

Input& GetInput() {
    return Service<Input>();
}

} // namespace engine
