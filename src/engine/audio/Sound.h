#pragma once

#include "engine/assets/Asset.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceStore;

/// A recording in memory, mono or stereo.
class Sound {
public:
    /// Throws a `ContentError` unless `wav` is an uncompressed 16-bit WAV file with at least one frame.
    Sound(std::string name, std::string_view wav);

    /// From `path`.wav.
    static Asset<Sound> Load(ResourceStore& store, std::string_view path);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    int FrameCount() const { return _frameCount; }
    /// In seconds, at a pitch of 1.
    float Length() const { return static_cast<float>(_frameCount) / static_cast<float>(_sampleRate); }
    /// In -1..1.
    float Sample(int frame, int channel) const { return _samples[frame * _channels + channel] / 32768.0f; }

private:
    std::string _name;
    int _sampleRate = 0;
    int _channels = 0;
    int _frameCount = 0;
    std::vector<std::int16_t> _samples;
};

} // namespace engine
