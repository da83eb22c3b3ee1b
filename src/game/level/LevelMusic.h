#pragma once

#include "game/feedback/music/MusicManagerOld.h"

namespace peelbox {

/// Starts the default playlist on a player that is silent; null is left alone.
inline void KeepMusicPlaying(MusicManagerOld* music) {
    if (music && !music->IsPlaying())
        music->PlayDefaultPlaylist();
}

} // namespace peelbox
