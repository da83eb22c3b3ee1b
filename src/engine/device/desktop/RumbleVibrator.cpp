/*
 * Plays vibration waveforms step by step on the first SDL haptic device that can rumble. `Play`
 * stores the waveform and starts its first step; later steps start only inside calls to `Update`,
 * which must therefore keep coming while a waveform plays. Without a device, `Play` does nothing.
 */
#include "engine/device/desktop/RumbleVibrator.h"

#include "engine/core/Lists.h"
#include "engine/core/Math.h"
#include "engine/device/Clock.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr VibrationStep ShortBuzz[] = {{.milliseconds = 200}};

} // namespace

RumbleVibrator::RumbleVibrator(const Clock& clock)
    : _clock(clock), _haptics(SDL_INIT_HAPTIC), _device(nullptr, SDL_HapticClose) {
    for (int index = 0; _haptics.IsRunning() && !_device && index < SDL_NumHaptics(); ++index) {
        _device.reset(SDL_HapticOpen(index));
        // A device that opens but cannot rumble is closed again, and the search goes on.
        if (_device && SDL_HapticRumbleInit(_device.get()) != 0)
            _device.reset();
    }
}

void RumbleVibrator::Vibrate() {
    Play(ShortBuzz, -1);
}

void RumbleVibrator::Play(std::span<const VibrationStep> waveform, int repeatFrom) {
    if (!_device)
        return;
    Cancel();
    _waveform.assign(waveform.begin(), waveform.end());
    _repeatFrom = repeatFrom;
    _nextStep = 0;
    // Zero makes the first step due at once.
    _nextStepAt = 0;
    Update();
}

void RumbleVibrator::Cancel() {
    _waveform.clear();
    if (_device)
        SDL_HapticRumbleStop(_device.get());
}

void RumbleVibrator::Update() {
    const double now = _clock.MonotonicSeconds();
    // A step index of -1, or a waveform emptied by `Cancel`, ends playback here.
    if (!IsValidIndex(_waveform, _nextStep) || now < _nextStepAt)
        return;

    const VibrationStep& step = _waveform[_nextStep];
    // SDL takes a length of zero to mean for ever.
    if (step.amplitude > 0 && step.milliseconds > 0)
        SDL_HapticRumblePlay(_device.get(), Clamp01(static_cast<float>(step.amplitude) / 255), step.milliseconds);
    // Counted from now, so a late update delays the steps after it. A pause takes its time too:
    // 200 milliseconds begun at 5.0 end at 5.2.
    _nextStepAt = now + step.milliseconds / 1000.0;
    _nextStep = _nextStep + 1 < Count(_waveform) ? _nextStep + 1 : _repeatFrom;
}

} // namespace engine
