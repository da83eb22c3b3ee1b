#pragma once

#include "engine/audio/Playback.h"
#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/core/Signal.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Voice;

/// Voices that are turned up and down together.
struct MixerGroup {
    std::string name;
    /// The group that this one plays through, listed before it; empty for the output.
    std::string parent;
    /// The name under which the game sets `decibels`.
    std::string volumeParameter;
    float decibels = 0;

    ENGINE_RECORD(MixerGroup, name, parent, volumeParameter, decibels)
};

using MixerLayout = std::vector<MixerGroup>;

/// The ear that all voices reach.
struct Listener {
    Vec3 position{0};
    float volume = 1;
    bool paused = false;
};

/// Mixes the world's voices and tops up the sound card's queue once a frame.
///
/// Whether a voice still plays is told by the frame's clock alone, so the game runs the same with a sound card and
/// without one. Without one nothing is mixed.
class Mixer : public Object {
public:
    /// A group at or below this level is silent.
    static constexpr float SilentDecibels = -80;
    static constexpr std::size_t MaxAudibleVoices = 32;

    Mixer();

    /// Throws a `ContentError` when a group's parent is not listed before it.
    void SetLayout(const MixerLayout& layout);
    bool HasGroup(std::string_view name) const;
    /// False when no group has that parameter.
    bool SetParameter(std::string_view name, float decibels);
    std::optional<float> Parameter(std::string_view name) const;

    Listener& GetListener() { return _listener; }

    /// Overwrites `output` with the next frames: left and right interleaved, always within -1..1.
    void Render(std::span<float> output);

    /// A voice has begun to play from the start, heard or not.
    Signal<const Voice&>& VoiceStarted() { return _voiceStarted; }

private:
    friend class Voice;

    struct Channel {
        /// Empty once the voice is done with it; what is left of the playback then rings out.
        Handle<Voice> voice;
        Playback playback;
        int priority = 0;
        /// Seconds of the sound, by the frame's clock.
        double elapsed = 0;
        bool paused = false;
    };

    void Play(Voice& voice);
    void Pause(const Voice& voice);
    void Stop(const Voice& voice);
    bool IsPlaying(const Voice& voice) const;

    void RunFrame();
    void AdvanceClock(Channel& channel) const;
    void Steer(Channel& channel, bool audible) const;
    Channel* FindChannel(const Voice& voice);
    bool IsHeld(const Channel& channel) const;
    float GroupGain(std::string_view name) const;
    Vec2 GainOf(const Voice& voice) const;

    MixerLayout _groups;
    Listener _listener;
    /// By priority, then by age.
    std::vector<Channel> _channels;
    std::vector<float> _buffer;
    Signal<const Voice&> _voiceStarted;
};

/// The current world's mixer.
Mixer& GetMixer();

} // namespace engine
