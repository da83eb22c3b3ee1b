#pragma once

#include "engine/assets/Asset.h"
#include "game/feedback/haptics/HapticPatternType.h"
#include "game/framework/Singleton.h"

namespace peelbox {

class HapticPatternData;

/// Holds the vibration patterns, and plays them while the player has vibration on.
class HapticManager : public PersistentSingleton<HapticManager> {
public:
    void PlayPattern(HapticPatternType patternType) const;
    void PlayPattern(int patternType) const { PlayPattern(static_cast<HapticPatternType>(patternType)); }
    bool IsHapticEnabled() const;
    bool CanVibrate() const;
    void InitializeHapticSystems() const;

private:
    void OnWake() override;

    engine::Asset<HapticPatternData> _hapticPatterns;

    ENGINE_FIELDS(HapticManager, PersistentSingleton<HapticManager>, _hapticPatterns)
};

} // namespace peelbox
