#pragma once

#include "app/launch/Launch.h"
#include "engine/device/ScriptedDevices.h"
#include "engine/render/Bitmap.h"

#include <memory>

namespace engine {
class Window;
}

namespace peelbox {

struct PlaytestOptions {
    LaunchOptions launch;
    std::uint64_t seed = 1;
    /// Without it only `Capture` draws.
    bool drawsFrames = false;
};

/// The game has ended itself, as it cannot go on from its files; what tried to run it gets this.
class GameFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Watches a playtest. What it throws reaches whoever asked for the frame.
class PlaytestObserver {
public:
    virtual ~PlaytestObserver() = default;

    /// What is about to be done, other than running a frame, as the command that would do it again.
    virtual void BeforeCommand(std::string_view command) = 0;
    virtual void BeforeFrame() = 0;
    virtual void AfterFrame() = 0;
};

/// The whole game without a window, on a clock that goes exactly 1/60 s a frame. Points are picture pixels from the top
/// left.
class Playtest {
public:
    static constexpr int FramesPerSecond = 60;

    /// With no `store`, the scripted one is used.
    explicit Playtest(PlaytestOptions options, engine::KeyValueStore* store = nullptr);
    ~Playtest();

    /// Both count from the next start.
    PlaytestOptions& Options() { return _options; }
    engine::ScriptedDevices& Devices() { return _devices; }
    engine::KeyValueStore& Store() { return _store; }
    /// Null for none.
    void SetObserver(PlaytestObserver* observer) { _observer = observer; }

    /// Makes the world unless it runs already; whatever needs a world calls this. The first frame loads the scene.
    /// Throws a `GameFailure` once the game has failed, from then on.
    void Start();
    bool IsRunning() const { return _world != nullptr; }
    /// As closing the window does. The game can be started again, on the same devices.
    void Quit();
    /// Ends the game without a quit notice, as killing the process does.
    void Kill();

    /// Throws a `GameFailure` after the frame in which the game fails.
    void RunFrames(int count = 1);
    /// Runs frames until `condition` holds; false when that takes more than `maxFrames`.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, int maxFrames);
    /// Pauses the application, moves both clocks on, and resumes it.
    void Away(double seconds);
    /// Puts the wall clock alone forward or back, as a player can in the system's settings.
    void ShiftClock(std::int64_t seconds);
    /// Quits and starts again.
    void Restart();

    /// The next frame sees these. They throw for a finger that is already down, or is not.
    void Down(engine::Vec2 point, int finger = 0);
    void Move(engine::Vec2 point, int finger = 0);
    void Up(int finger = 0);
    /// Down, two frames, up, one frame.
    void Tap(engine::Vec2 point);
    /// Down, one frame, an even move over `frames`, up, one frame.
    void Drag(engine::Vec2 from, engine::Vec2 to, int frames = 10);

    /// Draws the present state.
    engine::Bitmap Capture();
    void Shot(const std::string& pngPath);
    /// The ids of the sounds that began since the last call.
    std::vector<std::string> TakeSounds() { return std::exchange(_sounds, {}); }

private:
    void StartDrawing();
    void RequireFinger(int finger, bool down) const;
    void Announce(std::string_view command) const;

    PlaytestOptions _options;
    engine::ScriptedDevices _devices;
    engine::KeyValueStore& _store;
    std::vector<std::string> _sounds;
    /// Only there for its drawing context, from the first picture on.
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::World> _world;
    PlaytestObserver* _observer = nullptr;
    bool _hasBackend = false;
    /// Why the game ended itself; empty while it has not.
    std::string _failure;
};

/// Between the virtual screen, whose Y grows upward, and the picture's pixels.
engine::Vec2 ScreenToPicture(const engine::Display& display, engine::Vec2 screen);
engine::Vec2 PictureToScreen(const engine::Display& display, engine::Vec2 picture);

} // namespace peelbox
