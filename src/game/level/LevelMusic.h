#pragma once

#include "game/feedback/music/MusicManagerOld.h"

namespace peelbox {

/// Starts the default playlist on a player that is silent or fading out, as after a lost level; music that plays on
/// is not begun again. Null is left alone.
inline void KeepMusicPlaying(MusicManagerOld* music) {
    if (music && (!music->IsPlaying() || music->IsFadingOut()))
        music->PlayDefaultPlaylist();
}

} // namespace peelbox
