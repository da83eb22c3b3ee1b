#pragma once

#include "engine/audio/Voice.h"
#include "game/framework/Singleton.h"

#include <deque>

namespace peelbox {

/// Plays a queue of clips, each once, and cross-fades from one to the next.
class MusicManager : public PersistentSingleton<MusicManager> {
public:
    static constexpr float CrossFadeTime = 1;

    /// Starts the clip at once when nothing has been played yet.
    void AddToPlaylist(engine::Asset<engine::Sound> clip);
    void Clear() { _playlist.clear(); }
    void PlayNextTrack();
    /// Does nothing when that clip is the present one.
    void Play(const engine::Asset<engine::Sound>& clip);

    /// Null when there is none.
    const engine::Voice* Current() const { return _current; }
    const engine::Voice* Previous() const { return _previous; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void AdvanceCrossFade();
    void DestroyPrevious();

    std::vector<engine::Asset<engine::Sound>> _initialPlaylist;
    /// Empty for the music's usual group.
    std::string _musicMixerGroup;

    std::deque<engine::Asset<engine::Sound>> _playlist;
    engine::Handle<engine::Voice> _current;
    engine::Handle<engine::Voice> _previous;
    /// Seconds since the present clip began, up to the cross-fade's length.
    float _fading = 0;

    ENGINE_FIELDS(MusicManager, PersistentSingleton<MusicManager>, _initialPlaylist, _musicMixerGroup)
};

} // namespace peelbox
