/*
 * Translates SDL events into the engine's own input events. `Poll` drains SDL's queue through
 * `Handle`, which collects keys, text and fingers and keeps the window's state in flags;
 * `TakeEvents` then lets the wheel pinch add its part and hands everything over. The mouse and
 * touches both end in `AddFingerEvent`, so the same conversion to the virtual screen serves them.
 */
#include "engine/device/desktop/WindowInput.h"

#include "engine/device/desktop/Window.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// Touches are numbered from 1, because `_lastTouchFinger` is raised before it is used, so 0 stays
// the mouse's own.
constexpr int MouseFinger = 0;

// The keypad's Enter goes by the name of the main Return key, so a listener needs to know only
// one.
std::string KeyName(SDL_Keycode key) {
    return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
}

} // namespace

void WindowInput::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
}

void WindowInput::Wait() {
    // A signal does not end the wait, so it is kept short.
    constexpr int LongestMilliseconds = 100;
    // With null for the event, SDL leaves it in the queue, where `Poll` finds it.
    SDL_WaitEventTimeout(nullptr, LongestMilliseconds);
}

void WindowInput::TakeEvents(std::vector<InputEvent>& events) {
    // The pinch steps before the copy, so its events leave in the same frame, behind the input
    // already queued.
    _pinch.Step(_window.ScreenSize() * 0.5f, _events);
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

void WindowInput::Handle(const SDL_Event& event) {
    // SDL repeats each touch as a mouse event, and can repeat the mouse as a touch; the copies are left out.
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
            HandleMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::FingerDown : Kind::FingerUp, event.button.x,
                        event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            HandleMouse(Kind::FingerMove, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        // While a button or a finger is down the wheel is ignored, so a pinch does not break into
        // that gesture.
        if (!_mouseDown && _touches.empty())
            _pinch.Turn(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        if (event.tfinger.touchId != SDL_MOUSE_TOUCHID)
            HandleTouch(event.tfinger);
        break;
    case SDL_KEYDOWN: _events.push_back({.kind = Kind::KeyDown, .text = KeyName(event.key.keysym.sym)}); break;
    case SDL_KEYUP: _events.push_back({.kind = Kind::KeyUp, .text = KeyName(event.key.keysym.sym)}); break;
    case SDL_TEXTINPUT: _events.push_back({.kind = Kind::Text, .text = event.text.text}); break;
    case SDL_WINDOWEVENT: HandleWindow(event.window); break;
    case SDL_QUIT: _quitRequested = true; break;
    default: break;
    }
}

void WindowInput::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: _window.Measure(); break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: _minimized = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: _minimized = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: _focused = true; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: _focused = false; break;
    default: break;
    }
}

void WindowInput::HandleMouse(Kind kind, int x, int y) {
    // Moves count only between a press and its release; a hovering mouse yields no events.
    if (kind != Kind::FingerDown && !_mouseDown)
        return;
    _mouseDown = kind != Kind::FingerUp;
    // Half a unit is added to aim at the middle of the pixel: in a window 540 units wide, x = 0
    // becomes 0.5 / 540.
    AddFingerEvent(kind, MouseFinger, (Vec2(x, y) + 0.5f) / Vec2(_window.DesktopSize()));
}

void WindowInput::HandleTouch(const SDL_TouchFingerEvent& event) {
    const Vec2 fraction(event.x, event.y);
    const auto touch = std::ranges::find_if(
        _touches, [&](const Touch& known) { return known.device == event.touchId && known.id == event.fingerId; });

    if (touch == _touches.end()) {
        // A touchpad reports its fingers too, but they only steer the mouse.
        const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(event.touchId);
        const bool isPad = type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
        // Only a press starts a touch. A touchpad's finger never enters the list, so its later
        // moves and its lift end here too.
        if (event.type == SDL_FINGERDOWN && !isPad) {
            _touches.push_back({event.touchId, event.fingerId, ++_lastTouchFinger});
            AddFingerEvent(Kind::FingerDown, _lastTouchFinger, fraction);
        }
    } else if (event.type == SDL_FINGERUP) {
        // The number is read before `erase`, which invalidates `touch`.
        AddFingerEvent(Kind::FingerUp, touch->finger, fraction);
        _touches.erase(touch);
    } else {
        AddFingerEvent(Kind::FingerMove, touch->finger, fraction);
    }
}

void WindowInput::AddFingerEvent(Kind kind, int finger, Vec2 fraction) {
    // The pinch's fingers must lift first, so that their events precede the real finger's in the
    // queue.
    _pinch.End(_events);
    _events.push_back({kind, finger, _window.ToScreen(fraction)});
}

} // namespace engine
