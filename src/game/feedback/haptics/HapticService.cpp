/*
 * Turns a pattern type into a vibration. The pattern asset is kept in the shared HapticState,
 * which Initialize fills and the playing methods read, so Initialize has to come first; until then
 * PlayPattern warns and returns. A pattern that is found goes on to ExecuteVibration, which picks
 * between a plain buzz, a waveform and a log line.
 */
#include "game/feedback/haptics/HapticService.h"

#include "engine/core/Log.h"
#include "engine/device/Vibrator.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <climits>

namespace peelbox {
namespace {

constexpr int PlayOnce = -1;
constexpr int FullAmplitude = 255;

struct HapticState {
    engine::Asset<HapticPatternData> patternData;
};

engine::Asset<HapticPatternData>& PatternData() {
    return engine::Service<HapticState>().patternData;
}

// Pairs the two lists up to the end of the shorter one: timings 0, 50, 30 with amplitudes 0, 300
// give two steps, 0 ms at 0 and 50 ms at 255.
std::vector<engine::VibrationStep> Waveform(const std::vector<std::int64_t>& timings,
                                            const std::vector<int>& amplitudes) {
    std::vector<engine::VibrationStep> steps(std::min(timings.size(), amplitudes.size()));
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // The clamp comes before the cast, as a 64-bit duration may not fit an int.
        steps[i] = {.milliseconds = static_cast<int>(std::clamp<std::int64_t>(timings[i], 0, INT_MAX)),
                    .amplitude = std::clamp(amplitudes[i], 0, FullAmplitude)};
    }
    return steps;
}

} // namespace

void HapticService::Initialize(engine::Asset<HapticPatternData> data) {
    if (!data)
        engine::LogWarning("Haptic pattern data is null. Haptic system may not function properly.");
    PatternData() = std::move(data);
}

bool HapticService::CanPlayHaptic() {
    if (!PatternData())
        engine::LogWarning("Haptic system is not initialized. Call Initialize first.");
    return PatternData() != nullptr;
}

void HapticService::PlayPattern(HapticPatternType type) {
    if (!CanPlayHaptic())
        return;
    if (const HapticPattern* pattern = PatternData()->TryGetPattern(type))
        ExecuteVibration(*pattern);
    else
        engine::LogWarning("Haptic pattern not found: {}", engine::EnumName(type));
}

void HapticService::ExecuteVibration(const HapticPattern& pattern) {
    engine::Vibrator& vibrator = engine::GetDevices().vibrator;
    const std::vector<std::int64_t> timings = pattern.androidData.Timings();
    // A pattern without timings falls back to the plain buzz, without asking whether a vibrator is
    // present.
    if (timings.empty())
        vibrator.Vibrate();
    else if (vibrator.IsPresent())
        vibrator.Play(Waveform(timings, pattern.androidData.Amplitudes()), PlayOnce);
    else
        engine::LogInfo("Skip haptic playback in editor for pattern {}", engine::EnumName(pattern.patternType));
}

} // namespace peelbox
