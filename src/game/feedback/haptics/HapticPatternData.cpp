/*
 * Keeps the authored patterns in a list and a lookup by type built from it. The lookup holds
 * copies of the valid patterns only, so it must be rebuilt whenever the list changes, as the
 * constructor and RefreshAllCaches do.
 */
#include "game/feedback/haptics/HapticPatternData.h"

#include "engine/core/Fields.h"
#include "engine/core/Log.h"

#include <set>

namespace peelbox {

HapticPatternData::HapticPatternData(std::vector<HapticPattern> patterns) : _patterns(std::move(patterns)) {
    BuildPatternLookup();
}

// The pointer leads into the lookup, so it must not be kept across RefreshAllCaches, which clears
// it.
const HapticPattern* HapticPatternData::TryGetPattern(HapticPatternType type) const {
    const auto entry = _patternLookup.find(type);
    return entry != _patternLookup.end() ? &entry->second : nullptr;
}

HapticPattern HapticPatternData::GetPattern(HapticPatternType type) const {
    if (const HapticPattern* pattern = TryGetPattern(type))
        return *pattern;
    engine::LogWarning("Pattern of type {} not found", engine::EnumName(type));
    return {};
}

void HapticPatternData::ValidateAllPatterns() const {
    std::set<HapticPatternType> seen;
    for (std::size_t i = 0; i < _patterns.size(); ++i) {
        const auto& [type, data] = _patterns[i];
        // It is the texts that were edited, so the caches do not count.
        const AndroidHapticData texts{.timingsInput = data.timingsInput, .amplitudesInput = data.amplitudesInput};
        if (const auto [valid, message] = texts.ValidateData(); !valid)
            engine::LogWarning("Pattern {} at index {} has invalid data: {}", engine::EnumName(type), i, message);
        // Insertion fails for a type already seen, so the warning names the later entry, not the
        // first.
        if (!seen.insert(type).second)
            engine::LogWarning("Duplicate pattern type {} found at index {}", engine::EnumName(type), i);
    }
}

void HapticPatternData::RefreshAllCaches() {
    for (HapticPattern& pattern : _patterns)
        pattern.RefreshCache();
    BuildPatternLookup();
    engine::LogInfo("Haptic caches refreshed");
}

void HapticPatternData::BuildPatternLookup() {
    _patternLookup.clear();
    for (const HapticPattern& pattern : _patterns) {
        // Invalid patterns are left out. Of several valid ones with the same type, the last in the
        // list wins.
        if (pattern.androidData.IsValid())
            _patternLookup[pattern.patternType] = pattern;
    }
}

void Read(const engine::Data& data, HapticPatternData& patterns) {
    // Goes through the constructor so that the lookup is built along with the list.
    patterns = HapticPatternData(data.As<std::vector<HapticPattern>>());
}

} // namespace peelbox
