#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/SharedBytes.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

class ResourceStore;

/// A recording, mono or stereo.
class Sound {
public:
    /// Throws a `ContentError` unless `bytes` are an uncompressed 16-bit WAV file with at least one frame.
    Sound(std::string name, SharedBytes bytes);

    /// From `path`.wav, which is played straight from the file: music takes no memory until it is heard.
    static Asset<Sound> Load(ResourceStore& store, std::string_view path);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int FrameCount() const { return _frameCount; }
    /// In seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }
    /// In -1..1.
    float Sample(int frame, int channel) const {
        std::int16_t sample = 0;
        std::memcpy(&sample, &_samples[(frame * _channels + channel) * sizeof sample], sizeof sample);
        return sample / 32768.0f;
    }

private:
    std::string _name;
    int _sampleRate = 0;
    int _channels = 0;
    int _frameCount = 0;
    SharedBytes _wav;
    std::string_view _samples;
};

} // namespace engine
