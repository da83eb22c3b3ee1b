#pragma once

#include "game/feedback/music/SoundList.h"
#include "game/framework/Singleton.h"

namespace engine {
class Voice;
}

namespace peelbox {

/// Plays the background music: one playlist, track after track. While the player has music off it plays on, muted.
class MusicManagerOld : public PersistentSingleton<MusicManagerOld> {
public:
    /// Each fades out what is playing first. A null playlist only stops the music.
    void PlayDefaultPlaylist(bool shuffle = true, bool play = true, bool repeat = true);
    void UpdatePlaylist(const SoundList* playlist, bool shuffle, bool play, bool repeat = true);
    void UpdatePlaylistForGameMode(int gameModeId, const SoundList* playlist, bool shuffle, bool play,
                                   bool repeat = true);

    void Play(int index);
    void PlayNext();
    /// Any track but the present one.
    void PlayRandom();
    /// Fades out; `IsPlaying` holds until that is over.
    void Stop();
    void Pause();
    void Resume();

    bool IsPlaying() const { return _isPlaying; }
    /// From a `Stop` of a playing track until it has faded out; a track asked for meanwhile ends it.
    bool IsFadingOut() const { return _isFadingOut; }
    const engine::Voice& AudioSource() const { return *_audioSource; }

private:
    void OnWake() override;
    void OnUpdate() override;
    engine::Routine PlayTrack(engine::Asset<engine::Sound> clip);
    engine::Routine FadeOutAndStop();
    void StartSource();
    void EnsureMusicGroup();
    void ApplyMuteState();

    /// Seconds of real time.
    float _fadeDuration = 0;
    engine::Asset<SoundList> _defaultPlaylist;

    std::vector<SoundList::SoundData> _playlist;
    engine::Handle<engine::Voice> _audioSource;
    int _currentTrackIndex = -1;
    float _playbackTime = 0;
    bool _isPlaying = false;
    bool _isFadingOut = false;
    bool _repeat = false;

    ENGINE_FIELDS(MusicManagerOld, PersistentSingleton<MusicManagerOld>, _fadeDuration, _defaultPlaylist)
};

} // namespace peelbox
