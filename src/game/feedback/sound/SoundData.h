#pragma once

#include "engine/audio/Voice.h"

#include <vector>

namespace peelbox {

/// One sound effect: how its voice is set, and the id that it is played by.
struct SoundData : engine::VoiceSettings {
    std::string name;
    /// Counts against the cap on frequent sounds, so a newer one may cut it off.
    bool frequentSound = false;
    /// What a request for a random pitch adds to the pitch.
    float minRandomPitch = -0.05f;
    float maxRandomPitch = 0.05f;

    ENGINE_FIELDS(SoundData, engine::VoiceSettings, name, frequentSound, minRandomPitch, maxRandomPitch)
};

struct SoundDataList {
    std::vector<SoundData> sounds;

    ENGINE_RECORD(SoundDataList, sounds)
};

} // namespace peelbox
