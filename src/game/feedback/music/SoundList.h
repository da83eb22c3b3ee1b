#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Describe.h"

#include <vector>

namespace peelbox {

/// A playlist.
struct SoundList {
    struct SoundData {
        std::string name;
        engine::Asset<engine::Sound> clip;
        /// The game modes that the track belongs to.
        std::vector<int> gameModeRefIds;

        ENGINE_RECORD(SoundData, name, clip, gameModeRefIds)
    };

    std::vector<SoundData> sounds;

    /// The first clip of that name; null, after a log line, when there is none.
    engine::Asset<engine::Sound> GetSound(std::string_view key) const;

    ENGINE_RECORD(SoundList, sounds)
};

} // namespace peelbox
