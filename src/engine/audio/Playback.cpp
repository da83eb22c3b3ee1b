#include "engine/audio/Playback.h"

#include "engine/device/AudioOutput.h"

#include <algorithm>

namespace engine {
namespace {

/// About 6 ms: too short to hear as a fade, too long to hear as a click.
constexpr float FadeFrames = 256;
constexpr float NearSilence = 0.001f;

} // namespace

void Playback::Steer(Vec2 gain, float pitch, bool loop) {
    _targetGain = gain;
    _step = static_cast<double>(pitch) * _sound->SampleRate() / AudioSampleRate;
    _loop = loop;
    // A sound that rises from silence cannot click, and fading it in would only blunt its attack.
    if (_position == 0 && std::abs(_sound->Sample(0, 0)) < NearSilence)
        _gain = gain;
}

void Playback::Stop() {
    _stopping = true;
    _targetGain = Vec2(0);
    if (_position == 0)
        _gain = Vec2(0);
}

bool Playback::HasEnded() const {
    return _position >= _sound->FrameCount() || (_stopping && _gain == Vec2(0));
}

void Playback::MixInto(std::span<float> output) {
    const std::size_t frames = output.size() / 2;
    if (_gain == Vec2(0) && _targetGain == Vec2(0)) {
        Advance(_step * static_cast<double>(frames));
        return;
    }
    for (std::size_t frame = 0; frame < frames && !HasEnded(); ++frame) {
        _gain = glm::clamp(_targetGain, _gain - 1 / FadeFrames, _gain + 1 / FadeFrames);
        const Vec2 gain = _gain * EndFade();
        const float left = Interpolate(0);
        output[2 * frame] += gain.x * left;
        output[2 * frame + 1] += gain.y * (_sound->Channels() == 2 ? Interpolate(1) : left);
        Advance(_step);
    }
}

void Playback::Advance(double frames) {
    _position += frames;
    if (_loop && _position >= _sound->FrameCount())
        _position = std::fmod(_position, _sound->FrameCount());
}

float Playback::SampleAt(int frame, int channel) const {
    const int count = _sound->FrameCount();
    if (frame >= 0 && frame < count)
        return _sound->Sample(frame, channel);
    return _loop ? _sound->Sample((frame + count) % count, channel) : 0;
}

float Playback::Interpolate(int channel) const {
    const int frame = static_cast<int>(_position);
    const auto t = static_cast<float>(_position - frame);
    const float a = SampleAt(frame - 1, channel);
    const float b = SampleAt(frame, channel);
    const float c = SampleAt(frame + 1, channel);
    const float d = SampleAt(frame + 2, channel);
    // A cubic through four samples; a straight line between two adds an audible hiss to bright sounds.
    return b + 0.5f * t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
}

float Playback::EndFade() const {
    // Music that is made to loop does not end in silence.
    return _loop ? 1 : std::min(static_cast<float>(_sound->FrameCount() - _position) / FadeFrames, 1.0f);
}

} // namespace engine
