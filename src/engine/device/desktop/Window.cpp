#include "engine/device/desktop/Window.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>
#include <thread>

namespace engine {
namespace {

constexpr int DefaultFrameRate = 60;
constexpr Size2 UsualSize{540, 960};
constexpr int MinSide = 64;
constexpr int MaxSide = 8192;
/// Leaves room for a title bar.
constexpr float ShareOfDesktopHeight = 0.9f;
/// The virtual screen stands for a phone's, whatever the monitor: gestures then cover the same share of the picture.
constexpr float PhoneDensity = 400;

SdlSubsystem StartVideo(bool offscreen) {
    if (offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Wayland cannot be there then, and its library would print an error of its own for being asked.
    else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    // SDL turns SIGINT and SIGTERM into quit events, which nobody would read without a window.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return SdlSubsystem(SDL_INIT_VIDEO);
}

/// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen.
bool FellBackOnInvisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

Size2 SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return UsualSize;
    const int height = RoundToInt(static_cast<float>(desktop.h) * ShareOfDesktopHeight);
    return {height * UsualSize.x / UsualSize.y, height};
}

/// Once the graphics driver is unloaded, a leak checker takes the memory that it keeps for itself as lost.
void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &names);
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Size2 LetterboxedSize(Size2 window) {
    return glm::max(Size2(std::min(window.x, window.y * 3 / 4), std::min(window.y, window.x * 21 / 9)), 1);
}

std::optional<Size2> ParseWindowSize(std::string_view text) {
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2)
        return std::nullopt;
    const Size2 size(ParseInt(sides[0]).value_or(0), ParseInt(sides[1]).value_or(0));
    return glm::clamp(size, MinSide, MaxSide) == size ? std::optional(size) : std::nullopt;
}

Window::Window(const WindowOptions& options)
    : _video(StartVideo(options.offscreen)),
      _window(nullptr, SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext) {
    if (!_video.IsRunning())
        throw std::runtime_error(fmt::format("there is no display to open a window on ({})", SDL_GetError()));
    if (FellBackOnInvisibleDriver())
        throw std::runtime_error("there is no display to open a window on");
    if (!Open(options))
        throw std::runtime_error(fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));

    KeepLibrariesLoaded();
    SDL_SetWindowMinimumSize(_window.get(), MinSide, MinSide);
    Measure();
    Window::SetFrameRate(DefaultFrameRate);
    Window::SetVerticalSync(!options.offscreen);
}

bool Window::Open(const WindowOptions& options) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // The renderer has multisampled colour and depth of its own, and only copies its finished picture here.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    Size2 size = options.size ? *options.size : SizeForDesktop();
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        // Without a window manager, nobody would enlarge the window for us.
        if (SDL_Rect screen; SDL_GetDisplayBounds(0, &screen) == 0)
            size = {screen.w, screen.h};
    }
    _window.reset(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

float Window::Density() const {
    return PhoneDensity;
}

void Window::SetFrameRate(int framesPerSecond) {
    _frameLength =
        Timer::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : DefaultFrameRate);
}

void Window::SetVerticalSync(bool on) {
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::ShowErrorBox(const std::string& title, const std::string& text) const {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || driver == std::string_view("offscreen") || driver == std::string_view("dummy"))
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), _window.get()) != 0)
        LogWarning("The error could not be shown in a box: {}", SDL_GetError());
}

void Window::SetKeepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::SetIcon(Size2 size, std::span<const std::uint8_t> pixels) {
    // SDL only reads the pixels, but has no surface type that says so.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), icon);
    SDL_FreeSurface(icon);
}

void Window::Measure() {
    SDL_GL_GetDrawableSize(_window.get(), &_pixels.x, &_pixels.y);
    SDL_GetWindowSize(_window.get(), &_desktopSize.x, &_desktopSize.y);
    _pixels = glm::max(_pixels, 1);
    _desktopSize = glm::max(_desktopSize, 1);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void Window::WaitForNextFrame() {
    // A late frame moves the beat, so that the following ones do not rush to catch up.
    _nextFrameAt = std::max(_nextFrameAt + _frameLength, Timer::now());
    std::this_thread::sleep_until(_nextFrameAt);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(_pixels);
    const Vec2 bars((_pixels - PictureSize()) / 2);
    return (pixel - bars) * ScreenWidth / static_cast<float>(PictureSize().x);
}

} // namespace engine
