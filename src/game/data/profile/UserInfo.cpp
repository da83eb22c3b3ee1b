/*
 * Keeps the player's settings, the lists of claimed and used boosters, and a count of rewards
 * used. Changes to the lists and the count end in SaveIfReady, which asks for a save unless data
 * is being loaded. The limits on rewards come from remote values, and the player's level from
 * UserLevelInfo.
 */
#include "game/data/profile/UserInfo.h"

#include "engine/core/Lists.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;

namespace {

bool IsMusicOnByDefault() {
    try {
        return QMData::GetBoolData("bgm_settings");
    } catch (const std::exception&) {
        // Reading the remote value can throw; music is then on.
        return true;
    }
}

bool AreRewardsCounted() {
    // Below this level rewards are neither counted nor restricted, and even a reset does nothing.
    return UserLevelInfo::Instance().Level() >= QMData::GetIntData("level_reward_restrict");
}

} // namespace

UserInfo::UserInfo()
    : _gameSettings{.vibration = true, .sfx = true, .music = IsMusicOnByDefault(), .cameraSensitivity = 1} {
    // Runs after the settings have their first values, which include the remote choice for music.
    EnsureAudioDefaults();
}

UserInfo& UserInfo::Instance() {
    return Service<UserInfo>();
}

// Only looks the service up, where Instance goes through Service; callers must check for null.
UserInfo* UserInfo::TryGetInstance() {
    return World::Current().FindService<UserInfo>();
}

void UserInfo::SetClaimedBooster(ID booster) {
    AddBoosterTo(_listClaimedBooster, booster);
}

void UserInfo::SetUsedBooster(ID booster) {
    AddBoosterTo(_listUsedBooster, booster);
}

void UserInfo::AddBoosterTo(std::vector<int>& list, ID booster) {
    // Each booster is listed once, and a repeat does not cause another save.
    if (Contains(list, ToInt(booster)))
        return;
    list.push_back(ToInt(booster));
    SaveIfReady();
}

bool UserInfo::CheckHasClaimedBooster(ID booster) const {
    return Contains(_listClaimedBooster, ToInt(booster));
}

bool UserInfo::CheckHasUsedBooster(ID booster) const {
    return Contains(_listUsedBooster, ToInt(booster));
}

bool UserInfo::CheckBoosterHasTutIntroInLevel(ID booster) const {
    const Asset<ResourceItem> row = FindResourceItem(booster);
    // True only at the exact unlock level, not above it; a booster without a row gives false.
    return row && row->levelUnlock == UserLevelInfo::Instance().Level();
}

bool UserInfo::CheckIsRestrictReward() const {
    if (!AreRewardsCounted())
        return false;
    const int allowed = QMData::GetIntData("reward_restrict");
    // An allowance of 3 restricts from the third used reward on, while 0 or less sets no limit.
    return allowed > 0 && _numberUsedReward >= allowed;
}

void UserInfo::AddNumberUsedRestrictReward() {
    if (!AreRewardsCounted())
        return;
    ++_numberUsedReward;
    SaveIfReady();
}

void UserInfo::ResetNumberUsedRestrictReward() {
    if (!AreRewardsCounted())
        return;
    _numberUsedReward = 0;
    SaveIfReady();
}

void UserInfo::SaveIfReady() const {
    // During a load the fields may be only partly filled, and saving them would overwrite the
    // stored record.
    if (!_isDataLoading)
        DataPersistenceManager::SaveIfPresent();
}

} // namespace peelbox
