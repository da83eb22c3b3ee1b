/*
 * Turns the stored volumes and the player's music and sound switches into decibel parameters on
 * the mixer.
 */
#include "engine/audio/Mixer.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/AudioHelper.h"
#include "game/framework/ConversionHelper.h"

namespace peelbox {

using namespace engine;

// Groups that already have a volume keep it; a missing one gets 1, which is full volume.
void UserInfo::EnsureAudioDefaults() {
    ForEachEnumValue<AudioGroup>([this](std::string_view, AudioGroup group) { _volumes.FindOrAdd(group, 1); });
}

void UserInfo::ApplyAudioSettingToMixer(AudioGroup group, bool enabled) {
    Mixer* mixer = AudioHelper::GetMixer();
    if (!mixer)
        return;
    const float volume = enabled ? Clamp01(_volumes.FindOrAdd(group, 1)) : 0;
    mixer->SetParameter(AudioHelper::GetMixerParameterName(group), LinearToDecibel(volume));
}

void UserInfo::ApplyAudioSettingsToMixer() {
    ToggleSounds(true);
}

void UserInfo::CheckMusicConfig() {
    ApplyAudioSettingToMixer(AudioGroup::Music, _gameSettings.music);
}

void UserInfo::ToggleSounds(bool isOn) {
    // Both must be on, so bringing the sounds back leaves music silent for a player who has
    // switched it off.
    ApplyAudioSettingToMixer(AudioGroup::Music, isOn && _gameSettings.music);
    ApplyAudioSettingToMixer(AudioGroup::SFX, isOn && _gameSettings.sfx);
}

} // namespace peelbox
