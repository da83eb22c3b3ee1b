#pragma once

#include "engine/assets/Asset.h"
#include "game/feedback/haptics/HapticPatternData.h"

namespace peelbox {

/// Looks patterns up and plays them on the device, whatever the player's setting.
struct HapticService {
    static void Initialize(engine::Asset<HapticPatternData> data);
    /// Warns when it is false.
    static bool CanPlayHaptic();
    static void PlayPattern(HapticPatternType type);
    /// Plays as many steps as have both a duration and an amplitude.
    static void ExecuteVibration(const HapticPattern& pattern);
};

} // namespace peelbox
