/*
 * Plays a vibration rhythm by starting short device buzzes and waiting between them in a routine
 * on the host component. `Set` stores a valid pattern, and playing it goes through `PlayInternal`,
 * which checks the pattern and the player's setting, ends what was running and starts a loop or a
 * single pass. The pause handler stops the player on pause and starts it again on return.
 */
#include "game/tape/VibrationPatternPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Vibrator.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserInfo.h"

namespace peelbox {
namespace {

// Text that is empty gives an empty list, while one bad piece rejects the whole text: "10,x,30"
// warns about index 1 and returns nothing.
std::optional<std::vector<int>> ParseIntArray(std::string_view csv) {
    std::vector<int> numbers;
    if (csv.empty())
        return numbers;
    for (const std::string_view piece : engine::Split(csv, ',')) {
        const std::optional<int> number = engine::ParseInt(piece);
        if (!number) {
            engine::LogWarning("Failed to parse int from segment: {} at index {}", engine::Trim(piece), numbers.size());
            return std::nullopt;
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// The division rounds down, so a pattern of 5 entries needs 2 amplitudes.
bool IsPlayable(std::span<const int> patternMs, std::span<const int> amplitudes) {
    return patternMs.size() >= 2 && amplitudes.size() == patternMs.size() / 2;
}

bool IsTapeHapticEnabled() {
    return UserInfo::Instance().Settings().vibration;
}

float ToSeconds(int milliseconds) {
    // A negative time counts by its size: -250 becomes 0.25 s.
    return std::abs(static_cast<float>(milliseconds)) / 1000;
}

void Buzz() {
    engine::LogInfo("[TapeHaptic] Short vibration");
    engine::GetDevices().vibrator.Vibrate();
}

} // namespace

void VibrationPatternPlayer::Set(std::span<const int> patternMs, std::span<const int> amplitudes) {
    // A rejected pattern leaves the stored one in place.
    if (!IsPlayable(patternMs, amplitudes))
        return;
    _patternMs.assign(patternMs.begin(), patternMs.end());
    _amplitudes.assign(amplitudes.begin(), amplitudes.end());
}

void VibrationPatternPlayer::SetPattern(std::string_view patternCsv, std::string_view amplitudeCsv) {
    // A text that failed to parse becomes an empty list, and so ends in the warning about length
    // below.
    const std::vector<int> pattern = ParseIntArray(patternCsv).value_or(std::vector<int>());
    const std::vector<int> amplitudes = ParseIntArray(amplitudeCsv).value_or(std::vector<int>());
    if (pattern.size() < 2) {
        engine::LogWarning("Pattern array is null or too short (must have at least 2 elements)");
    } else if (!IsPlayable(pattern, amplitudes)) {
        engine::LogWarning("Amplitude array length mismatch: expected {}, got {}", pattern.size() / 2,
                           amplitudes.size());
    } else {
        // Needed although `PlayInternal` stops too: that one returns early when vibration is
        // switched off, and the old pattern would run on.
        Stop();
        Set(pattern, amplitudes);
        PlayOnce();
    }
}

void VibrationPatternPlayer::Stop() {
    _isPlaying = false;
    _routine.Stop();
}

void VibrationPatternPlayer::PlayInternal(bool loop) {
    if (!IsPlayable(_patternMs, _amplitudes) || !IsTapeHapticEnabled())
        return;
    Stop();
    // Set before the routine starts, because `Loop` ends as soon as it finds the flag false.
    _isPlaying = true;
    _routine = _host.StartRoutine(loop ? Loop() : Once());
}

engine::Routine VibrationPatternPlayer::Loop() {
    while (_isPlaying) {
        // A new pattern takes over at the next pass.
        const std::vector<int> pattern = _patternMs;
        // For 100, 50, 0, 200 it buzzes, waits 0.15 s, then stays silent for 0.2 s, as a pair that
        // starts with 0 only waits. An odd entry at the end is left out.
        for (std::size_t i = 0; i + 1 < pattern.size(); i += 2) {
            if (pattern[i] != 0)
                Buzz();
            co_await engine::RealSeconds(ToSeconds(pattern[i]) + ToSeconds(pattern[i + 1]));
        }
    }
}

engine::Routine VibrationPatternPlayer::Once() {
    Buzz();
    float seconds = 0;
    for (const int milliseconds : _patternMs)
        seconds += ToSeconds(milliseconds);
    co_await engine::Seconds(seconds);
    Stop();
}

void VibrationPauseHandler::OnPause(bool paused) {
    if (!_player)
        return;
    if (paused) {
        _wasPlayingBeforePause = _player->IsPlaying();
        // The exchange clears the flag, so a second resume without a pause does not start the
        // player again.
        _player->Stop();
    } else if (std::exchange(_wasPlayingBeforePause, false)) {
        _player->Play();
    }
}

} // namespace peelbox
