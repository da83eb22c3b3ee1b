#pragma once

#include "game/feedback/haptics/AndroidHapticData.h"
#include "game/feedback/haptics/HapticPatternType.h"

#include <map>

namespace engine {
class Data;
}

namespace peelbox {

struct HapticPattern {
    HapticPatternType patternType = HapticPatternType::ItemDisabled;
    AndroidHapticData androidData;

    std::string GetValidationMessage() const { return androidData.ValidateData().message; }
    void RefreshCache() { androidData.RefreshCache(); }
    /// Valid on every platform, which no pattern is: only its `androidData` is authored and played.
    bool IsValid() const { return false; }

    ENGINE_RECORD(HapticPattern, patternType, androidData)
};

/// The asset that gives each type its waveform. Its file is a list of patterns.
class HapticPatternData {
public:
    /// A faulty pattern is left out, and of two of one type the later one counts.
    explicit HapticPatternData(std::vector<HapticPattern> patterns = {});

    /// Null when the type has no valid pattern.
    const HapticPattern* TryGetPattern(HapticPatternType type) const;
    bool HasValidPattern(HapticPatternType type) const { return TryGetPattern(type) != nullptr; }
    /// An empty pattern, after a warning, when there is none.
    HapticPattern GetPattern(HapticPatternType type) const;

    /// For whoever edits the asset: warns of each faulty and each repeated pattern.
    void ValidateAllPatterns() const;
    void RefreshAllCaches();

private:
    void BuildPatternLookup();

    std::vector<HapticPattern> _patterns;
    std::map<HapticPatternType, HapticPattern> _patternLookup;
};

void Read(const engine::Data& data, HapticPatternData& patterns);

} // namespace peelbox
