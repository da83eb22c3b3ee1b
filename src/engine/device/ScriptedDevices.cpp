/*
 * Implements devices that are driven by hand through plain fields and calls. Input is queued by
 * calls such as `Down` until `TakeEvents` hands it over, the clock moves only when told to, and
 * the store's disk is a second map. The audio, vibrator, host and network code records the
 * requests it gets.
 */
#include "engine/device/ScriptedDevices.h"

#include <stdexcept>

namespace engine {

void ScriptedClock::Advance(double seconds) {
    monotonicSeconds += seconds;
}

std::int64_t ScriptedClock::UniversalMicroseconds() const {
    // Wall time is the value last set plus the monotonic time gone since: set to 100 and advanced
    // by 1.5 seconds, it reads 101,500,000.
    return _universalSecondsWhenSet * 1'000'000 + std::llround((monotonicSeconds - _setAt) * 1e6);
}

void ScriptedClock::SetUniversalSeconds(std::int64_t seconds) {
    _universalSecondsWhenSet = seconds;
    _setAt = monotonicSeconds;
}

void ScriptedInput::Down(Vec2 position, int finger) {
    _positions[finger] = position;
    _events.push_back({InputEvent::Kind::FingerDown, finger, position});
}

void ScriptedInput::Move(Vec2 position, int finger) {
    // A finger that is not down has no position to change, so its move is dropped.
    if (!IsDown(finger))
        return;
    _positions[finger] = position;
    _events.push_back({InputEvent::Kind::FingerMove, finger, position});
}

void ScriptedInput::Up(int finger) {
    // `extract` removes the finger and yields its last position, where the release is reported.
    // For a finger that is not down the handle is empty, and nothing is queued.
    if (const auto lifted = _positions.extract(finger))
        _events.push_back({InputEvent::Kind::FingerUp, finger, lifted.mapped()});
}

void ScriptedInput::KeyDown(std::string name) {
    _events.push_back({.kind = InputEvent::Kind::KeyDown, .text = std::move(name)});
}

void ScriptedInput::KeyUp(std::string name) {
    _events.push_back({.kind = InputEvent::Kind::KeyUp, .text = std::move(name)});
}

void ScriptedInput::PressKey(const std::string& name) {
    KeyDown(name);
    KeyUp(name);
}

void ScriptedInput::Type(std::string text) {
    _events.push_back({.kind = InputEvent::Kind::Text, .text = std::move(text)});
}

void ScriptedInput::TakeEvents(std::vector<InputEvent>& events) {
    events.insert(events.end(), _events.begin(), _events.end());
    _events.clear();
}

void ScriptedStore::Commit(const Keys&) {
    // Throws before anything is stored, so `flushed` keeps its old contents and
    // `CachedStore::Flush` keeps the changed keys.
    if (failsToFlush)
        throw std::runtime_error("the disk is full");
    // Copying all entries makes the key list unnecessary: deleted keys are simply absent from the
    // copy.
    flushed = Entries();
    ++commits;
}

void ScriptedAudio::Queue(std::span<const float> samples) {
    recorded.insert(recorded.end(), samples.begin(), samples.end());
}

void ScriptedVibrator::Play(std::span<const VibrationStep> waveform, int repeatFrom) {
    played.push_back({{waveform.begin(), waveform.end()}, repeatFrom});
}

ReviewError ScriptedHost::LaunchReview() {
    ++reviewsLaunched;
    return ReviewError::NoError;
}

void ScriptedHost::Call(std::string_view method, std::string_view argument) {
    calls.push_back({std::string(method), std::string(argument)});
}

std::optional<int> ScriptedNetwork::Probe(const std::string& url, float) {
    // Recorded even when the network is unreachable.
    probed.push_back(url);
    return reachable ? status : std::nullopt;
}

} // namespace engine
