/*
 * Runs the game on scripted devices, frame by frame. Start builds the world, RunFrames moves the
 * clock and the world on together, and gestures are input changes with frames between them. The
 * devices belong to the Playtest and not to the world, so the clock and the store carry over when
 * the world is ended and made again. A failure is kept in `_failure`, and from then on Start
 * throws it, as does whatever calls Start.
 */
#include "playtest/driver/Playtest.h"

#include "engine/audio/Mixer.h"
#include "engine/audio/Voice.h"
#include "engine/core/Files.h"
#include "engine/device/desktop/Window.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

namespace {

std::string SoundId(const Voice& voice) {
    // Keeps what follows the last slash: "a/b/pop" gives "pop". Without a slash `rfind` returns
    // `npos`, and adding 1 wraps to 0, which keeps the whole name.
    const std::string& path = voice.Settings().clip->Name();
    return path.substr(path.rfind('/') + 1);
}

} // namespace

// A store that is passed in is held by reference, so it must outlive the Playtest.
Playtest::Playtest(PlaytestOptions options, KeyValueStore* store)
    : _options(std::move(options)), _store(store ? *store : _devices.store) {}

// Defined here because World and Window are incomplete types in the header, and `unique_ptr` needs
// them whole to delete them.
Playtest::~Playtest() = default;

void Playtest::Start() {
    if (!_failure.empty())
        throw GameFailure(_failure);
    if (_world)
        return;
    // The world stays in a local until all is set up, so a launch that throws leaves `_world` null
    // and IsRunning false.
    auto world =
        std::make_unique<World>(engine::Devices{_devices.clock, _devices.display, _devices.input, _store,
                                                _devices.audio, _devices.vibrator, _devices.host, _devices.network},
                                _options.seed);
    try {
        Launch(*world, _options.launch);
    } catch (const std::exception& failure) {
        _failure = failure.what();
        throw GameFailure(_failure);
    }
    GetMixer().VoiceStarted().Connect(nullptr, [this](const Voice& voice) { _sounds.push_back(SoundId(voice)); });
    GetRenderer().SetDrawsFrames(_options.drawsFrames);
    if (_options.drawsFrames)
        StartDrawing();
    _world = std::move(world);
}

// May be called again at any time. The window is made once and kept across restarts, but a new
// world needs its backend set anew, which is why Quit and Kill clear `_hasBackend`. The window
// comes first, as the backend draws in its context.
void Playtest::StartDrawing() {
    if (!_window)
        _window = std::make_unique<Window>(WindowOptions{.size = _devices.display.size, .offscreen = true});
    if (!_hasBackend)
        GetRenderer().SetBackend(MakeGlesBackend());
    _hasBackend = true;
}

void Playtest::Quit() {
    if (_world)
        _world->Quit();
    _world.reset();
    _hasBackend = false;
}

void Playtest::Kill() {
    // Destroy hooks still run here, which a killed process would not get to: what they store is undone.
    const CachedStore::Values onDisk = _devices.store.flushed;
    _world.reset();
    _hasBackend = false;
    // Must come after the world is gone, since destroying it may flush once more. This concerns
    // the scripted store alone.
    _devices.store.flushed = onDisk;
    _devices.store.LoseUnflushed();
}

void Playtest::RunFrames(int count) {
    Start();
    for (int frame = 0; frame < count; ++frame) {
        if (_observer)
            _observer->BeforeFrame();
        // The clock moves before the world does, so a frame already sees its own time; 60 frames
        // make one second.
        _devices.clock.Advance(1.0 / FramesPerSecond);
        _world->RunFrame();
        if (_options.drawsFrames)
            GetRenderer().Finish();
        if (_observer)
            _observer->AfterFrame();
        if (!_world->Failure().empty()) {
            // Copied before Quit, which destroys the world that holds the text. The observer has
            // seen the failed frame by now, and the frames still due are dropped.
            _failure = _world->Failure();
            Quit();
            throw GameFailure(_failure);
        }
    }
}

bool Playtest::RunUntil(const std::function<bool()>& condition, int maxFrames) {
    Start();
    // The condition is tested before the first frame and after the last: with `maxFrames` 3 it is
    // asked up to four times, and with 0 it can still succeed.
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= maxFrames)
            return false;
        RunFrames();
    }
    return true;
}

void Playtest::Away(double seconds) {
    Announce(fmt::format("away {}", seconds));
    // No frame runs while the game is away, so it meets the whole gap in one step after it
    // resumes. Without a world just the clock moves.
    if (_world) {
        _world->SetFocused(false);
        _world->SetPaused(true);
    }
    _devices.clock.Advance(seconds);
    if (_world) {
        _world->SetFocused(true);
        _world->SetPaused(false);
    }
}

void Playtest::ShiftClock(std::int64_t seconds) {
    Announce(fmt::format("clock {}", seconds));
    _devices.clock.SetUniversalSeconds(_devices.clock.UniversalMicroseconds() / 1'000'000 + seconds);
}

void Playtest::Restart() {
    Announce("restart");
    Quit();
    Start();
}

void Playtest::Announce(std::string_view command) const {
    if (_observer)
        _observer->BeforeCommand(command);
}

// `down` is the state the finger has to be in, so the message names the opposite: requiring a
// lifted finger to be down reports "not down".
void Playtest::RequireFinger(int finger, bool down) const {
    if (_devices.input.IsDown(finger) != down)
        throw std::runtime_error(fmt::format("finger {} is {} down", finger, down ? "not" : "already"));
}

void Playtest::Down(Vec2 point, int finger) {
    // Checked before it is announced, so the observer does not hear of a command that is refused.
    RequireFinger(finger, /*down=*/false);
    Announce(fmt::format("down {} {} {}", point.x, point.y, finger));
    _devices.input.Down(PictureToScreen(_devices.display, point), finger);
}

void Playtest::Move(Vec2 point, int finger) {
    RequireFinger(finger, /*down=*/true);
    Announce(fmt::format("move {} {} {}", point.x, point.y, finger));
    _devices.input.Move(PictureToScreen(_devices.display, point), finger);
}

void Playtest::Up(int finger) {
    RequireFinger(finger, /*down=*/true);
    Announce(fmt::format("up {}", finger));
    _devices.input.Up(finger);
}

void Playtest::Tap(Vec2 point) {
    // Started before the finger goes down: if the game has failed, this throws and leaves no
    // finger on the screen.
    Start();
    Down(point);
    RunFrames(2);
    Up();
    RunFrames();
}

void Playtest::Drag(Vec2 from, Vec2 to, int frames) {
    Start();
    Down(from);
    RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        // With 10 frames the fractions run 0.1, 0.2 up to 1, so the last move lands exactly on
        // `to`. With 0 frames the finger is lifted at `from`.
        Move(Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        RunFrames();
    }
    Up();
    RunFrames();
}

Bitmap Playtest::Capture() {
    Start();
    StartDrawing();
    return GetRenderer().Capture();
}

void Playtest::Shot(const std::string& pngPath) {
    // Checked here because Capture would start the game by itself.
    if (!_world)
        throw std::runtime_error("there is nothing to draw before the first frame");
    WriteFile(pngPath, EncodePng(Capture()));
}

// Both axes are scaled by the width, which keeps proportions, and then Y is flipped. With a
// picture half as wide as ScreenWidth and 960 pixels high, (200, 100) scales to (100, 50) and
// lands at (100, 910). PictureToScreen undoes this by flipping first and scaling after.
Vec2 ScreenToPicture(const Display& display, Vec2 screen) {
    const Vec2 size(display.PictureSize());
    const Vec2 scaled = screen * size.x / ScreenWidth;
    return {scaled.x, size.y - scaled.y};
}

Vec2 PictureToScreen(const Display& display, Vec2 picture) {
    const Vec2 size(display.PictureSize());
    return Vec2(picture.x, size.y - picture.y) * ScreenWidth / size.x;
}

} // namespace peelbox
