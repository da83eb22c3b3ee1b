#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Sound.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a placed sound fades between its least and its greatest distance.
enum class Rolloff { Inverse, Linear };
ENGINE_ENUM(Rolloff, Inverse, Linear)

/// How a voice sounds. A change is heard from the next frame on, but a new `clip` only from the next `Play`.
struct VoiceSettings {
    Asset<Sound> clip;
    /// With none, or one that the mixer lacks, the voice goes straight to the output.
    std::string mixerGroup;
    bool loop = false;
    /// Plays whenever the voice is enabled.
    bool autoPlay = false;
    /// A muted voice plays on, unheard.
    bool mute = false;
    /// When too many play at once, those with the lowest numbers are heard.
    int priority = 128;
    float volume = 1;
    /// The speed; 2 is an octave up.
    float pitch = 1;
    /// -1 is left, 1 is right.
    float panStereo = 0;
    /// 0 sounds the same from anywhere; 1 fades with the node's distance from the listener.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    Rolloff rolloffMode = Rolloff::Inverse;
    bool ignoreListenerVolume = false;
    bool ignoreListenerPause = false;

    ENGINE_RECORD(VoiceSettings, clip, mixerGroup, loop, autoPlay, mute, priority, volume, pitch, panStereo,
                  spatialBlend, minDistance, maxDistance, rolloffMode, ignoreListenerVolume, ignoreListenerPause)
};

/// Plays one sound at a time, in unscaled time, for as long as it is enabled.
class Voice : public Component {
public:
    VoiceSettings& Settings() { return _settings; }
    const VoiceSettings& Settings() const { return _settings; }

    /// Goes on after a `Pause`; otherwise plays from the start. Does nothing without a clip or while disabled.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    VoiceSettings _settings;

    ENGINE_FIELDS(Voice, Component, _settings, Play, Stop)
};

} // namespace engine
