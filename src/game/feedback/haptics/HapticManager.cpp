/*
 * Stands between the game and HapticService: it hands over the patterns when it wakes and lets a
 * pattern through only while the player's vibration setting is on.
 */
#include "game/feedback/haptics/HapticManager.h"

#include "engine/assets/Registration.h"
#include "game/data/profile/UserInfo.h"
#include "game/feedback/haptics/HapticService.h"

namespace peelbox {

ENGINE_COMPONENT(HapticManager);

void HapticManager::PlayPattern(HapticPatternType patternType) const {
    if (IsHapticEnabled())
        HapticService::PlayPattern(patternType);
}

bool HapticManager::IsHapticEnabled() const {
    // Read from the profile each time, so a changed setting counts from the next pattern.
    return UserInfo::Instance().Settings().vibration;
}

bool HapticManager::CanVibrate() const {
    return IsHapticEnabled() && HapticService::CanPlayHaptic();
}

void HapticManager::InitializeHapticSystems() const {
    HapticService::Initialize(_hapticPatterns);
}

void HapticManager::OnWake() {
    PersistentSingleton::OnWake();
    InitializeHapticSystems();
}

} // namespace peelbox
