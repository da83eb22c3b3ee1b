#pragma once

#include <span>

namespace engine {

constexpr int AudioSampleRate = 44100;

/// A queue of stereo samples in front of the sound card.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// False without a sound card; nothing need be mixed then.
    virtual bool IsOpen() const = 0;
    /// How many left-right pairs would top the queue up to its working level.
    virtual int FramesWanted() const = 0;
    /// Left and right interleaved, in -1..1.
    virtual void Queue(std::span<const float> samples) = 0;
};

} // namespace engine
