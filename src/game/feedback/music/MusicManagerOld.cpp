/*
 * Runs a playlist on one voice, made in OnWake, so a change of track is a fade to silence followed
 * by a start, not an overlap. Play stops any routine under way and starts PlayTrack, which waits
 * for FadeOutAndStop before it sets the new clip. OnUpdate counts the playing time and calls
 * PlayNext when the clip's length is reached. _isPlaying ties these together: while it is false
 * there is nothing to fade and the count stands still.
 */
#include "game/feedback/music/MusicManagerOld.h"

#include "engine/assets/Registration.h"
#include "game/feedback/AudioHelper.h"
#include "game/framework/ListExtensions.h"

namespace peelbox {

ENGINE_COMPONENT(MusicManagerOld);

void MusicManagerOld::PlayDefaultPlaylist(bool shuffle, bool play, bool repeat) {
    UpdatePlaylist(_defaultPlaylist.get(), shuffle, play, repeat);
}

void MusicManagerOld::UpdatePlaylist(const SoundList* playlist, bool shuffle, bool play, bool repeat) {
    StopAllRoutines();
    // This fade runs to its end only when no track is started below; otherwise PlayNext reaches
    // Play, which cancels it and lets PlayTrack do the fading.
    Stop();
    if (!playlist)
        return;
    _playlist = playlist->sounds;
    _repeat = repeat;
    _currentTrackIndex = -1;
    // A lone repeating track is looped by the voice, and OnUpdate then leaves it alone.
    _audioSource->Settings().loop = repeat && _playlist.size() == 1;
    if (shuffle)
        Shuffle(_playlist);
    if (play)
        PlayNext();
}

void MusicManagerOld::UpdatePlaylistForGameMode(int gameModeId, const SoundList* playlist, bool shuffle, bool play,
                                                bool repeat) {
    SoundList ofMode = playlist ? *playlist : SoundList();
    std::erase_if(ofMode.sounds,
                  [&](const auto& track) { return !engine::Contains(track.gameModeRefIds, gameModeId); });
    // The address of the local list is enough, as UpdatePlaylist copies the sounds before it
    // returns.
    UpdatePlaylist(playlist ? &ofMode : nullptr, shuffle, play, repeat);
}

void MusicManagerOld::Play(int index) {
    if (!engine::IsValidIndex(_playlist, index))
        return;
    StopAllRoutines();
    _isFadingOut = false;
    _currentTrackIndex = index;
    StartRoutine(PlayTrack(_playlist[index].clip));
}

void MusicManagerOld::PlayNext() {
    if (_playlist.empty())
        return;
    // With three tracks and repeat on, index 2 is followed by 3 % 3 = 0; with repeat off, the
    // music stops there.
    if (const int next = _currentTrackIndex + 1; next < engine::Count(_playlist) || _repeat)
        Play(next % engine::Count(_playlist));
    else
        Stop();
}

void MusicManagerOld::PlayRandom() {
    const int count = engine::Count(_playlist);
    int index = engine::Dice().Range(0, count);
    while (count > 1 && index == _currentTrackIndex)
        index = engine::Dice().Range(0, count);
    Play(index);
}

void MusicManagerOld::Stop() {
    _isFadingOut = _isPlaying;
    StartRoutine(FadeOutAndStop());
}

void MusicManagerOld::Pause() {
    if (std::exchange(_isPlaying, false))
        _audioSource->Pause();
}

void MusicManagerOld::Resume() {
    if (!_isPlaying)
        StartSource();
}

void MusicManagerOld::OnWake() {
    PersistentSingleton::OnWake();
    if (!IsInstance())
        return;
    _audioSource = &AudioHelper::CreateAudioSource(
        {.audioGroupName = std::string(AudioHelper::MusicGroupName), .parent = &GetNode()});
    EnsureMusicGroup();
    ApplyMuteState();
}

void MusicManagerOld::OnUpdate() {
    ApplyMuteState();
    const engine::VoiceSettings& source = _audioSource->Settings();
    if (!_isPlaying || source.loop)
        return;
    _playbackTime += engine::Time().delta;
    if (source.clip && _playbackTime >= source.clip->Length()) {
        // Cleared first, so that FadeOutAndStop returns at once and the next track starts without
        // a fade.
        _isPlaying = false;
        PlayNext();
    }
}

// The clip is taken by value because the routine outlives the call, and _playlist may be replaced
// while it waits.
engine::Routine MusicManagerOld::PlayTrack(engine::Asset<engine::Sound> clip) {
    co_await FadeOutAndStop();
    _audioSource->Settings().clip = clip;
    _audioSource->Settings().volume = 1;
    _playbackTime = 0;
    StartSource();
}

engine::Routine MusicManagerOld::FadeOutAndStop() {
    if (!_isPlaying)
        co_return;
    co_await AudioHelper::FadeAudio(_audioSource, _fadeDuration, 0);
    _audioSource->Stop();
    _isPlaying = false;
    _isFadingOut = false;
    _playbackTime = 0;
}

void MusicManagerOld::StartSource() {
    EnsureMusicGroup();
    ApplyMuteState();
    _isPlaying = true;
    _audioSource->Play();
}

void MusicManagerOld::EnsureMusicGroup() {
    if (std::string group = AudioHelper::GetAudioMixerGroup(AudioHelper::MusicGroupName); !group.empty())
        _audioSource->Settings().mixerGroup = std::move(group);
}

void MusicManagerOld::ApplyMuteState() {
    _audioSource->Settings().mute = !AudioHelper::IsMusicOn();
}

} // namespace peelbox
