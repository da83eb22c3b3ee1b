/*
 * Looks a clip up by name, comparing from the front of the list; the match is exact, so case
 * counts.
 */
#include "game/feedback/music/SoundList.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace peelbox {

engine::Asset<engine::Sound> SoundList::GetSound(std::string_view key) const {
    const auto sound = std::ranges::find(sounds, key, &SoundData::name);
    if (sound != sounds.end())
        return sound->clip;
    engine::LogInfo("The sound {} could not be found!", key);
    return nullptr;
}

} // namespace peelbox
