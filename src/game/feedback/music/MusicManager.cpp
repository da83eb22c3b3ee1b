/*
 * Plays queued clips on voices added to its own node, holding at most two: the present one fading
 * in and the one before it fading out. OnStart queues the initial clips; OnUpdate moves the fade
 * on each frame and asks for the next clip once the present voice has stopped.
 */
#include "game/feedback/music/MusicManager.h"

#include "engine/assets/Registration.h"
#include "game/feedback/AudioExtensions.h"
#include "game/feedback/AudioHelper.h"

namespace peelbox {
namespace {

// Above zero, so that ToLogarithmicFraction gets a positive share even after a frame with no
// delta.
constexpr float FadeStart = 0.001f;

} // namespace

ENGINE_COMPONENT(MusicManager);

void MusicManager::AddToPlaylist(engine::Asset<engine::Sound> clip) {
    _playlist.push_back(std::move(clip));
    if (!_current && !_previous)
        PlayNextTrack();
}

void MusicManager::PlayNextTrack() {
    if (_playlist.empty())
        return;
    const engine::Asset<engine::Sound> next = std::move(_playlist.front());
    _playlist.pop_front();
    Play(next);
}

void MusicManager::Play(const engine::Asset<engine::Sound>& clip) {
    if (_current && _current->Settings().clip == clip)
        return;
    // Has to go before the handle is overwritten, or a voice still fading out would be left with
    // nothing to destroy it.
    DestroyPrevious();
    _previous = _current;
    // Always a new voice: the old one is still needed for its side of the fade.
    _current = &GetNode().Add<engine::Voice>();
    _current->Settings() = {
        .clip = clip,
        .mixerGroup =
            _musicMixerGroup.empty() ? AudioHelper::GetAudioMixerGroup(AudioHelper::MusicGroupName) : _musicMixerGroup,
        .volume = 0,
    };
    _current->Play();
    _fading = FadeStart;
}

void MusicManager::OnStart() {
    for (const engine::Asset<engine::Sound>& clip : _initialPlaylist)
        AddToPlaylist(clip);
}

void MusicManager::OnUpdate() {
    if (!_current)
        return;
    AdvanceCrossFade();
    if (!_current->IsPlaying())
        PlayNextTrack();
}

void MusicManager::AdvanceCrossFade() {
    // The min lands exactly on CrossFadeTime, which the equality test below relies on.
    _fading = std::min(_fading + engine::Time().delta, CrossFadeTime);
    const float share = ToLogarithmicFraction(_fading / CrossFadeTime);
    const float volume = AudioHelper::IsMusicOn() ? 1 : 0;
    _current->Settings().volume = volume * share;
    if (_previous)
        _previous->Settings().volume = volume * (1 - share);
    if (_fading == CrossFadeTime)
        DestroyPrevious();
}

void MusicManager::DestroyPrevious() {
    if (engine::Voice* previous = std::exchange(_previous, nullptr))
        previous->Destroy();
}

} // namespace peelbox
