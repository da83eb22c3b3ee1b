/*
 * Looks up the sound or haptic manager at each call and passes the request on; the three sound
 * functions differ only in their options.
 */
#include "game/feedback/Feedback.h"

#include "game/feedback/haptics/HapticManager.h"
#include "game/feedback/sound/SoundManager.h"

namespace peelbox {
namespace {

// Without a manager the caller still gets a handle, a default one, so it has no null to check.
SoundHandle Play(std::string_view id, const SoundOptions& options) {
    SoundManager* manager = SoundManager::TryGetInstance();
    return manager ? manager->PlaySound(id, options) : SoundHandle();
}

} // namespace

SoundHandle PlaySound(std::string_view id) {
    return Play(id, {});
}

SoundHandle PlayVariedSound(std::string_view id) {
    return Play(id, {.randomPitch = true});
}

SoundHandle PlayLoopingSound(std::string_view id) {
    return Play(id, {.isLoop = true});
}

void PlayHaptic(HapticPatternType type) {
    if (const HapticManager* manager = HapticManager::TryGetInstance())
        manager->PlayPattern(type);
}

} // namespace peelbox
