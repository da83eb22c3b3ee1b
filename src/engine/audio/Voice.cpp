/*
 * Hands a voice's requests to the mixer, which keeps the playing state, and ties playback to the
 * component being enabled.
 */
#include "engine/audio/Voice.h"

#include "engine/assets/Registration.h"
#include "engine/audio/Mixer.h"

namespace engine {

ENGINE_COMPONENT(Voice);

void Voice::Play() {
    if (_settings.clip && IsActiveAndEnabled())
        GetMixer().Play(*this);
}

void Voice::Pause() {
    GetMixer().Pause(*this);
}

void Voice::Stop() {
    // Where no mixer is found, there is nothing to stop.
    if (Mixer* mixer = World::Current().FindService<Mixer>())
        mixer->Stop(*this);
}

bool Voice::IsPlaying() const {
    return GetMixer().IsPlaying(*this);
}

void Voice::OnEnable() {
    if (_settings.autoPlay)
        Play();
}

void Voice::OnDisable() {
    Stop();
}

} // namespace engine
