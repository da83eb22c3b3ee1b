/*
 * Links the game's audio groups and saved volumes to the engine's mixer, and creates and fades
 * voices. The mixer comes from the sound manager and the volumes from the profile. Either may not
 * exist yet, and the lookups here then give null, false or an empty name.
 */
#include "game/feedback/AudioHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/sound/SoundManager.h"
#include "game/framework/ConversionHelper.h"

namespace peelbox {

using namespace engine;

// Master and any value without a case of its own share the master parameter.
std::string_view AudioHelper::GetMixerParameterName(AudioGroup group) {
    switch (group) {
    case AudioGroup::Music: return MusicVolumeParam;
    case AudioGroup::SFX: return SFXMasterVolumeParam;
    case AudioGroup::Vehicle: return VehicleVolumeParam;
    case AudioGroup::UI: return UiVolumeParam;
    default: return MasterVolumeParam;
    }
}

Mixer* AudioHelper::GetMixer() {
    const SoundManager* manager = SoundManager::TryGetInstance();
    return manager ? manager->AudioMixer() : nullptr;
}

std::string AudioHelper::GetAudioMixerGroup(std::string_view name) {
    const Mixer* mixer = GetMixer();
    if (mixer && mixer->HasGroup(name))
        return std::string(name);
    // Logged only when there is a mixer to search; without one the empty result is silent.
    if (mixer)
        LogInfo("The group: '{}' could not be found!", name);
    return "";
}

void AudioHelper::SetAudioMixerVolume(Mixer* mixer, AudioGroup group) {
    const UserInfo* profile = UserInfo::TryGetInstance();
    if (!mixer || !profile)
        return;
    // A group without a saved volume is treated as 0, and so is a negative one.
    const float* volume = profile->Volumes().Find(group);
    mixer->SetParameter(GetMixerParameterName(group), LinearToDecibel(volume ? std::max(*volume, 0.0f) : 0));
}

bool AudioHelper::IsMusicOn() {
    UserInfo* profile = UserInfo::TryGetInstance();
    return profile && profile->Settings().music;
}

Voice& AudioHelper::CreateAudioSource(const AudioSourceOptions& options) {
    // Decides only the mixer group. Whether the voice ignores a listener pause depends on the name
    // as given, even if the mixer has no such group.
    const bool hasGroup = !IsBlank(options.audioGroupName);
    Node& node = CreateNode(IsBlank(options.name) ? "runtime_audiosource" : options.name, options.parent);
    return node.Add<Voice>([&](Voice& voice) {
        voice.Settings() = {
            .clip = options.clip,
            .mixerGroup = hasGroup ? GetAudioMixerGroup(options.audioGroupName) : "",
            .loop = options.loop,
            .autoPlay = options.autoPlay,
            .volume = options.volume,
            .pitch = options.pitch,
            .spatialBlend = options.is2D ? 0.0f : 1.0f,
            .ignoreListenerPause = options.audioGroupName == EnumName(AudioGroup::UI),
        };
    });
}

Routine AudioHelper::FadeAudio(Handle<Voice> source, float duration, float targetVolume) {
    const float startVolume = source ? source->Settings().volume : 0;
    // Ends early if the voice is destroyed. A duration of 0 or less skips the loop, so nothing is
    // divided by zero and the volume stays as it was.
    for (float elapsed = 0; source && elapsed < duration;) {
        elapsed += Time().unscaledDelta;
        // Fading from 1 to 0 over 2 seconds gives 0.75 after 0.5 seconds. The clamp makes the last
        // step land on the target.
        source->Settings().volume = Lerp(startVolume, targetVolume, Clamp01(elapsed / duration));
        co_await NextFrame();
    }
}

} // namespace peelbox
