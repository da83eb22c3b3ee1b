#pragma once

#include "engine/audio/Voice.h"
#include "game/data/AudioGroup.h"

namespace engine {
class Mixer;
}

namespace peelbox {

struct AudioSourceOptions {
    engine::Asset<engine::Sound> clip;
    bool is2D = true;
    bool loop = false;
    bool autoPlay = false;
    float volume = 1;
    float pitch = 1;
    std::string audioGroupName;
    engine::Node* parent = nullptr;
    std::string name;
};

/// The names that the game knows the mixer by, and what its players of music share.
struct AudioHelper {
    static constexpr std::string_view MusicGroupName = "BGM";
    static constexpr std::string_view MasterVolumeParam = "master_volume";
    static constexpr std::string_view MusicVolumeParam = "music_volume";
    static constexpr std::string_view SFXMasterVolumeParam = "sfx_volume";
    static constexpr std::string_view UiVolumeParam = "ui_volume";
    static constexpr std::string_view VehicleVolumeParam = "vehicle_sfx_volume";
    static constexpr std::string_view VehicleLowPassParam = "vehicle_sfx_lowpass_frequency";

    static std::string_view GetMixerParameterName(AudioGroup group);
    /// The sound manager's mixer; null without one.
    static engine::Mixer* GetMixer();
    /// `name` when the mixer has such a group, and otherwise the empty text.
    static std::string GetAudioMixerGroup(std::string_view name);
    /// Sets the group to the volume that the profile holds for it.
    static void SetAudioMixerVolume(engine::Mixer* mixer, AudioGroup group);
    /// False without a profile.
    static bool IsMusicOn();

    /// A voice on a new node.
    static engine::Voice& CreateAudioSource(const AudioSourceOptions& options);
    /// Takes `duration` seconds, whatever the time scale.
    static engine::Routine FadeAudio(engine::Handle<engine::Voice> source, float duration, float targetVolume);
};

} // namespace peelbox
