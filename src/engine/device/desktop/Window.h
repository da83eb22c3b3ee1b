#pragma once

#include "engine/device/Display.h"
#include "engine/device/desktop/SdlSubsystem.h"

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    /// Without one, a portrait size that fits the desktop.
    std::optional<Size2> size;
    bool fullscreen = false;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The largest picture between 3:4 and 9:21 that fits a window.
Size2 LetterboxedSize(Size2 window);

/// Reads a size such as "540x960", from 64 to 8192 pixels a side.
std::optional<Size2> ParseWindowSize(std::string_view text);

/// A window whose OpenGL ES 3 context is current for as long as it lives.
class Window : public Display {
public:
    /// Throws, with a line for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    Size2 PictureSize() const override { return LetterboxedSize(_pixels); }
    Size2 WindowSize() const override { return _pixels; }
    Rect SafeArea() const override { return {Vec2(0), ScreenSize()}; }
    float Density() const override;
    void SetFrameRate(int framesPerSecond) override;
    void SetVerticalSync(bool on) override;
    void SetKeepAwake(bool on) override;

    /// Four bytes a pixel, red first, from the top row down.
    void SetIcon(Size2 size, std::span<const std::uint8_t> pixels);
    /// Takes note of a new size. The sizes stand still in between, so that a frame sees only one.
    void Measure();
    /// Shows what was drawn.
    void Present();
    /// Sleeps until the frame rate calls for the next frame.
    void WaitForNextFrame();
    /// Tells whoever sits at the desktop of an error, in a box over the window, and waits until they close it. A window
    /// that only draws into memory has nobody to tell, and shows none.
    void ShowErrorBox(const std::string& title, const std::string& text) const;

    /// The size in the desktop's units, which the mouse is measured in.
    Size2 DesktopSize() const { return _desktopSize; }
    /// Where a point lies on the virtual screen, given as fractions of the window from its top left.
    Vec2 ToScreen(Vec2 fraction) const;

private:
    using Timer = std::chrono::steady_clock;

    bool Open(const WindowOptions& options);

    SdlSubsystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    Size2 _pixels;
    Size2 _desktopSize;
    Timer::duration _frameLength{};
    Timer::time_point _nextFrameAt;
};

} // namespace engine
