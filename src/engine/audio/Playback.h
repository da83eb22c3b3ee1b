#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Sound.h"
#include "engine/core/Math.h"

#include <span>

namespace engine {

/// One pass through a sound: resamples it, and eases every change of level so that none clicks.
class Playback {
public:
    explicit Playback(Asset<Sound> sound) : _sound(std::move(sound)) {}

    const Sound& GetSound() const { return *_sound; }

    /// `gain` is left and right.
    void Steer(Vec2 gain, float pitch, bool loop);
    /// Fades out within a few milliseconds and ends.
    void Stop();
    bool HasEnded() const;

    /// Adds the next frames to interleaved stereo `output`.
    void MixInto(std::span<float> output);

private:
    void Advance(double frames);
    float SampleAt(int frame, int channel) const;
    float Interpolate(int channel) const;
    float EndFade() const;

    Asset<Sound> _sound;
    /// In the sound's own frames.
    double _position = 0;
    double _step = 1;
    Vec2 _gain{0};
    Vec2 _targetGain{0};
    bool _loop = false;
    bool _stopping = false;
};

} // namespace engine
