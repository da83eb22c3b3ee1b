#pragma once

#include "engine/device/AudioOutput.h"
#include "engine/device/CachedStore.h"
#include "engine/device/Clock.h"
#include "engine/device/Devices.h"
#include "engine/device/Display.h"
#include "engine/device/Host.h"
#include "engine/device/InputDevice.h"
#include "engine/device/Network.h"
#include "engine/device/Vibrator.h"

// Devices for tests and tools. Their public fields say how they behave, or record what was asked of them.
namespace engine {

/// Stands still until it is advanced.
struct ScriptedClock : Clock {
    /// Moves both clocks on.
    void Advance(double seconds);

    double MonotonicSeconds() const override { return monotonicSeconds; }
    std::int64_t UniversalMicroseconds() const override;
    int LocalOffsetSeconds() const override { return localOffsetSeconds; }

    /// Sets the wall clock alone, in seconds since 1970 in universal time.
    void SetUniversalSeconds(std::int64_t seconds);

    double monotonicSeconds = 0;
    int localOffsetSeconds = 0;

private:
    /// 2026-01-01 12:00:00.
    std::int64_t _universalSecondsWhenSet = 1'767'268'800;
    double _setAt = 0;
};

struct ScriptedDisplay : Display {
    Size2 PictureSize() const override { return size; }
    Size2 WindowSize() const override { return size; }
    Rect SafeArea() const override { return safeArea.value_or(Rect{Vec2(0), ScreenSize()}); }
    float Density() const override { return density; }
    void SetFrameRate(int framesPerSecond) override { frameRate = framesPerSecond; }
    void SetVerticalSync(bool on) override { verticalSync = on; }
    void SetKeepAwake(bool on) override { keepAwake = on; }

    Size2 size{540, 960};
    /// The whole screen when there is none.
    std::optional<Rect> safeArea;
    float density = 400;
    int frameRate = 60;
    bool verticalSync = true;
    bool keepAwake = false;
};

/// The next frame sees what is done here. Positions are on the virtual screen.
class ScriptedInput : public InputDevice {
public:
    void Down(Vec2 position, int finger = 0);
    void Move(Vec2 position, int finger = 0);
    /// Lifts the finger where it is.
    void Up(int finger = 0);
    bool IsDown(int finger = 0) const { return _positions.contains(finger); }

    void KeyDown(std::string name);
    void KeyUp(std::string name);
    /// Down and up again.
    void PressKey(const std::string& name);
    void Type(std::string text);

    void TakeEvents(std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> _events;
    std::map<int, Vec2> _positions;
};

/// A store in memory.
struct ScriptedStore : CachedStore {
    /// Forgets what was never flushed, as a crash would.
    void LoseUnflushed() { Reset(flushed); }
    std::string Folder() const override { return folder; }

    /// While set, a flush that has something to store logs an error and fails.
    bool failsToFlush = false;
    std::string folder;
    /// What a disk would hold.
    Values flushed;
    /// The flushes that stored something.
    int commits = 0;

private:
    void Commit(const Keys& changed) override;
};

struct ScriptedAudio : AudioOutput {
    bool IsOpen() const override { return open; }
    int FramesWanted() const override { return open ? framesWanted : 0; }
    void Queue(std::span<const float> samples) override;

    bool open = false;
    /// A sixtieth of a second.
    int framesWanted = AudioSampleRate / 60;
    /// Everything queued so far, left and right interleaved.
    std::vector<float> recorded;
};

struct ScriptedVibrator : Vibrator {
    struct Waveform {
        std::vector<VibrationStep> steps;
        int repeatFrom = -1;
    };

    bool IsPresent() const override { return present; }
    void Vibrate() override { ++buzzes; }
    void Play(std::span<const VibrationStep> waveform, int repeatFrom) override;
    void Cancel() override { ++cancels; }

    bool present = true;
    int buzzes = 0;
    std::vector<Waveform> played;
    int cancels = 0;
};

struct ScriptedHost : Host {
    struct MethodCall {
        std::string method;
        std::string argument;

        bool operator==(const MethodCall&) const = default;
    };

    bool HasActivity() const override { return hasActivity; }
    void Call(std::string_view method, std::string_view argument) override;
    ReviewError RequestReview() override { return reviewError; }
    ReviewError LaunchReview() override;
    void OpenStorePage() override { ++storePageVisits; }

    bool hasActivity = false;
    std::vector<MethodCall> calls;
    /// What a request for the review dialog answers.
    ReviewError reviewError = ReviewError::NoError;
    int reviewsLaunched = 0;
    int storePageVisits = 0;
};

struct ScriptedNetwork : Network {
    bool IsReachable() const override { return reachable; }
    std::optional<int> Probe(const std::string& url, float timeoutSeconds) override;

    bool reachable = true;
    /// What every address answers while the network is reachable.
    std::optional<int> status = 200;
    std::vector<std::string> probed;
};

struct ScriptedDevices {
    Devices All() { return {clock, display, input, store, audio, vibrator, host, network}; }

    ScriptedClock clock;
    ScriptedDisplay display;
    ScriptedInput input;
    ScriptedStore store;
    ScriptedAudio audio;
    ScriptedVibrator vibrator;
    ScriptedHost host;
    ScriptedNetwork network;
};

} // namespace engine
