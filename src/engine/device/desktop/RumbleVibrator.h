#pragma once

#include "engine/device/Vibrator.h"
#include "engine/device/desktop/SdlSubsystem.h"

#include <memory>
#include <vector>

struct _SDL_Haptic;

namespace engine {

class Clock;

/// The first attached device that can rumble, if there is one.
class RumbleVibrator : public Vibrator {
public:
    explicit RumbleVibrator(const Clock& clock);

    bool IsPresent() const override { return _device != nullptr; }
    void Vibrate() override;
    void Play(std::span<const VibrationStep> waveform, int repeatFrom) override;
    void Cancel() override;

    /// Starts the waveform's next step when it is due; called once a frame.
    void Update();

private:
    const Clock& _clock;
    SdlSubsystem _haptics;
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> _device;
    std::vector<VibrationStep> _waveform;
    int _repeatFrom = -1;
    int _nextStep = 0;
    double _nextStepAt = 0;
};

} // namespace engine
