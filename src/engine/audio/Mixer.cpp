/*
 * Turns the playing voices into one stereo stream, once a frame in the audio phase. `Play` puts a
 * channel into a list sorted by priority, and `Render` steers those that still have a voice, sums
 * them and limits the result. After mixing, `AdvanceClock` counts the sound's seconds and releases
 * a voice whose sound is over. A released channel is no longer steered and stays only until its
 * playback has ended.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/Voice.h"
#include "engine/core/Data.h"
#include "engine/device/AudioOutput.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {
namespace {

// Staying above zero keeps a sound moving forward, so it reaches its end.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 8;
/// Up to this level the output is the plain sum of the voices.
constexpr float LimiterKnee = 0.8f;

float PitchOf(const Voice& voice) {
    return Clamp(voice.Settings().pitch, LowestPitch, HighestPitch);
}

// With distances 1 to 500, a voice 4 away gets 1 / 4 = 0.25 by the inverse rule, which stops
// falling at 500. With 1 to 5, linear rolloff gives 1 - 0.25 = 0.75 at 2.
float DistanceGain(const VoiceSettings& settings, float distance) {
    if (distance <= settings.minDistance)
        return 1;
    if (settings.rolloffMode == Rolloff::Linear)
        return 1 - InverseLerp(settings.minDistance, settings.maxDistance, distance);
    return settings.minDistance / std::min(distance, settings.maxDistance);
}

/// Rounds off a pile-up of voices, which the sound card would clip harshly.
float Limit(float sample) {
    constexpr float Room = 1 - LimiterKnee;
    // An input of 1 has an excess of 0.2 and comes out as 0.8 + 0.2 * tanh(1), about 0.95. The
    // curve leaves the knee at slope 1, so there is no kink.
    const float excess = std::abs(sample) - LimiterKnee;
    return excess <= 0 ? sample : std::copysign(LimiterKnee + Room * std::tanh(excess / Room), sample);
}

} // namespace

Mixer::Mixer() {
    World::Current().At(FramePhase::Audio).Connect(this, &Mixer::RunFrame);
}

void Mixer::SetLayout(const MixerLayout& layout) {
    // The search covers only the groups before this one, so a group cannot be its own parent and
    // no cycle can form. `_groups` is replaced after the whole check, so a throw keeps the old
    // layout.
    for (auto group = layout.begin(); group != layout.end(); ++group) {
        if (!group->parent.empty() &&
            std::ranges::find(layout.begin(), group, group->parent, &MixerGroup::name) == group)
            throw ContentError("the mixer group \"" + group->name + "\" must come after its parent \"" + group->parent +
                               "\"");
    }
    _groups = layout;
}

bool Mixer::HasGroup(std::string_view name) const {
    return std::ranges::find(_groups, name, &MixerGroup::name) != _groups.end();
}

bool Mixer::SetParameter(std::string_view name, float decibels) {
    const auto group = std::ranges::find(_groups, name, &MixerGroup::volumeParameter);
    if (group != _groups.end())
        group->decibels = decibels;
    return group != _groups.end();
}

std::optional<float> Mixer::Parameter(std::string_view name) const {
    const auto group = std::ranges::find(_groups, name, &MixerGroup::volumeParameter);
    return group != _groups.end() ? std::optional(group->decibels) : std::nullopt;
}

void Mixer::Render(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    std::size_t voices = 0;
    for (Channel& channel : _channels) {
        // Held voices count towards the limit too. Those beyond it are steered to silence but
        // still mixed, which keeps their place in the sound.
        if (channel.voice)
            Steer(channel, ++voices <= MaxAudibleVoices);
        if (!IsHeld(channel))
            channel.playback.MixInto(output);
    }
    // A channel with a voice stays even when its playback has run out, because the clock decides
    // when the voice is done.
    std::erase_if(_channels, [](const Channel& channel) { return !channel.voice && channel.playback.HasEnded(); });
    std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Play(Voice& voice) {
    const VoiceSettings& settings = voice.Settings();
    Channel* current = FindChannel(voice);
    if (current && current->paused && &current->playback.GetSound() == settings.clip.get()) {
        current->paused = false;
        return;
    }
    // The old playback fades out in its own channel while the new one starts in another.
    Stop(voice);
    // The upper bound puts a newcomer behind its equals, so older voices keep their audible
    // places. The priority is copied here, so a later change to the settings counts from the next
    // start.
    _channels.insert(std::ranges::upper_bound(_channels, settings.priority, {}, &Channel::priority),
                     {.voice = &voice, .playback = Playback(settings.clip), .priority = settings.priority});
    _voiceStarted.Emit(voice);
}

void Mixer::Pause(const Voice& voice) {
    if (Channel* channel = FindChannel(voice))
        channel->paused = true;
}

void Mixer::Stop(const Voice& voice) {
    if (Channel* channel = FindChannel(voice)) {
        channel->playback.Stop();
        // Without a voice the channel is no longer held, so even a paused one can fade out and be
        // removed.
        channel->voice = nullptr;
    }
}

bool Mixer::IsPlaying(const Voice& voice) const {
    return std::ranges::any_of(_channels,
                               [&](const Channel& channel) { return channel.voice == &voice && !channel.paused; });
}

void Mixer::RunFrame() {
    AudioOutput& output = GetDevices().audio;
    if (output.IsOpen()) {
        _buffer.resize(2 * static_cast<std::size_t>(output.FramesWanted()));
        Render(_buffer);
        output.Queue(_buffer);
    }
    for (Channel& channel : _channels)
        AdvanceClock(channel);
    // Nothing is mixed without an output, so leftover playbacks would never end by themselves.
    if (!output.IsOpen())
        std::erase_if(_channels, [](const Channel& channel) { return !channel.voice; });
}

void Mixer::AdvanceClock(Channel& channel) const {
    if (!channel.voice || IsHeld(channel))
        return;
    // Counted in the sound's own seconds: half a second at pitch 2 adds 1.
    channel.elapsed += Time().unscaledDelta * PitchOf(*channel.voice);
    const double length = channel.playback.GetSound().Length();
    if (channel.voice->Settings().loop) {
        channel.elapsed = std::fmod(channel.elapsed, length);
    } else if (channel.elapsed >= length) {
        // This needs the voice, so it comes before the release. The leftover playback then keeps
        // these values.
        Steer(channel, true);
        channel.voice = nullptr;
    }
}

void Mixer::Steer(Channel& channel, bool audible) const {
    const Voice& voice = *channel.voice;
    channel.playback.Steer(audible ? GainOf(voice) : Vec2(0), PitchOf(voice), voice.Settings().loop);
}

Mixer::Channel* Mixer::FindChannel(const Voice& voice) {
    const auto found = std::ranges::find_if(_channels, [&](const Channel& channel) { return channel.voice == &voice; });
    return found != _channels.end() ? &*found : nullptr;
}

bool Mixer::IsHeld(const Channel& channel) const {
    return channel.voice && (channel.paused || (_listener.paused && !channel.voice->Settings().ignoreListenerPause));
}

float Mixer::GroupGain(std::string_view name) const {
    float decibels = 0;
    // Parents come first, so one walk back to front meets the whole chain.
    for (auto group = _groups.rbegin(); group != _groups.rend(); ++group) {
        // With a group at -6 dB under a parent at -14 dB, the sum is -20 dB, a gain of 0.1. A name
        // that no group has adds nothing and gives a gain of 1.
        if (group->name == name) {
            decibels += group->decibels;
            name = group->parent;
        }
    }
    return decibels > SilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

Vec2 Mixer::GainOf(const Voice& voice) const {
    const VoiceSettings& settings = voice.Settings();
    if (settings.mute)
        return Vec2(0);
    const float distance = glm::distance(voice.GetNode().Position(), _listener.position);
    const float gain = Clamp01(settings.volume) * GroupGain(settings.mixerGroup) *
                       Lerp(1.0f, DistanceGain(settings, distance), settings.spatialBlend) *
                       (settings.ignoreListenerVolume ? 1 : _listener.volume);
    // Panning only lowers the far side: 0.25 gives 0.75 left and 1 right, and the centre leaves
    // both at 1.
    return gain * Vec2(Clamp01(1 - settings.panStereo), Clamp01(1 + settings.panStereo));
}

Mixer& GetMixer() {
    return Service<Mixer>();
}

} // namespace engine
