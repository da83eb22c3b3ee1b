#pragma once

#include <span>

namespace engine {

struct VibrationStep {
    int milliseconds = 0;
    /// 0 (a pause) to 255.
    int amplitude = 255;

    bool operator==(const VibrationStep&) const = default;
};

class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual bool IsPresent() const = 0;
    /// The device's own short buzz.
    virtual void Vibrate() = 0;
    /// Replaces what is playing. After the last step it goes on from step `repeatFrom`, or ends when that is -1.
    virtual void Play(std::span<const VibrationStep> waveform, int repeatFrom) = 0;
    virtual void Cancel() = 0;
};

} // namespace engine
