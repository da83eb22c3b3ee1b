#include "game/feedback/AudioHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/sound/SoundManager.h"

namespace peelbox {
namespace {

constexpr float SilenceDecibels = -144;
constexpr float LowestSliderValue = 0.0001f;

} // namespace

std::string_view AudioHelper::GetMixerParameterName(AudioGroup group) {
    switch (group) {
    case AudioGroup::Music: return MusicVolumeParam;
    case AudioGroup::SFX: return SFXMasterVolumeParam;
    case AudioGroup::Vehicle: return VehicleVolumeParam;
    case AudioGroup::UI: return UiVolumeParam;
    default: return MasterVolumeParam;
    }
}

engine::Mixer* AudioHelper::GetMixer() {
    const SoundManager* manager = SoundManager::TryGetInstance();
    return manager ? manager->AudioMixer() : nullptr;
}

std::string AudioHelper::GetAudioMixerGroup(std::string_view name) {
    const engine::Mixer* mixer = GetMixer();
    if (mixer && mixer->HasGroup(name))
        return std::string(name);
    if (mixer)
        engine::LogInfo("The group: '{}' could not be found!", name);
    return "";
}

void AudioHelper::SetAudioMixerVolume(engine::Mixer* mixer, AudioGroup group) {
    const UserInfo* profile = UserInfo::TryGetInstance();
    if (!mixer || !profile)
        return;
    const float* volume = profile->Volumes().Find(group);
    mixer->SetParameter(GetMixerParameterName(group),
                        volume && *volume > 0 ? 20 * std::log10(*volume) : SilenceDecibels);
}

bool AudioHelper::IsMusicOn() {
    UserInfo* profile = UserInfo::TryGetInstance();
    return profile && profile->Settings().music;
}

engine::Voice& AudioHelper::CreateAudioSource(const AudioSourceOptions& options) {
    const bool hasGroup = !engine::IsBlank(options.audioGroupName);
    engine::Node& node =
        engine::CreateNode(engine::IsBlank(options.name) ? "runtime_audiosource" : options.name, options.parent);
    return node.Add<engine::Voice>([&](engine::Voice& voice) {
        voice.Settings() = {
            .clip = options.clip,
            .mixerGroup = hasGroup ? GetAudioMixerGroup(options.audioGroupName) : "",
            .loop = options.loop,
            .autoPlay = options.autoPlay,
            .volume = options.volume,
            .pitch = options.pitch,
            .spatialBlend = options.is2D ? 0.0f : 1.0f,
            .ignoreListenerPause = options.audioGroupName == engine::EnumName(AudioGroup::UI),
        };
    });
}

engine::Routine AudioHelper::FadeAudio(engine::Handle<engine::Voice> source, float duration, float targetVolume) {
    const float startVolume = source ? source->Settings().volume : 0;
    for (float elapsed = 0; source && elapsed < duration;) {
        elapsed += engine::Time().unscaledDelta;
        source->Settings().volume = engine::Lerp(startVolume, targetVolume, engine::Clamp01(elapsed / duration));
        co_await engine::NextFrame();
    }
}

float ToLogarithmicVolume(float sliderValue) {
    return 20 * std::log10(std::max(sliderValue, LowestSliderValue));
}

float ToLogarithmicFraction(float fraction) {
    return std::log10(fraction * 9 + 1);
}

} // namespace peelbox
