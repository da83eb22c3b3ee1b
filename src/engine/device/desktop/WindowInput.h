#pragma once

#include "engine/device/InputDevice.h"
#include "engine/device/desktop/WheelPinch.h"

#include <cstdint>

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace engine {

class Window;

/// A window's events: fingers and keys for the world, and what the desktop wants of the application.
class WindowInput : public InputDevice {
public:
    explicit WindowInput(Window& window) : _window(window) {}

    /// Reads what the system has for the window; called before each frame.
    void Poll();
    /// Sleeps until there is something to poll.
    void Wait();
    void TakeEvents(std::vector<InputEvent>& events) override;

    bool IsMinimized() const { return _minimized; }
    bool IsFocused() const { return _focused; }
    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool IsQuitRequested() const { return _quitRequested; }

private:
    struct Touch {
        std::int64_t device;
        std::int64_t id;
        int finger;
    };

    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleMouse(InputEvent::Kind kind, int x, int y);
    void HandleTouch(const SDL_TouchFingerEvent& event);
    void AddFingerEvent(InputEvent::Kind kind, int finger, Vec2 fraction);

    Window& _window;
    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    WheelPinch _pinch;
    int _lastTouchFinger = 0;
    bool _mouseDown = false;
    bool _minimized = false;
    bool _focused = true;
    bool _quitRequested = false;
};

} // namespace engine
