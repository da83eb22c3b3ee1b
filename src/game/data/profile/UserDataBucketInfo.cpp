/*
 * Holds the play counters in memory between LoadData and SaveData, which copy them from and to the
 * save record. UpdatePlayIndex also compares the mode and level with the last ones, and calls
 * DataBucket only on a change. The login methods compare dates as text.
 */
#include "game/data/profile/UserDataBucketInfo.h"

#include "game/framework/TimeStamps.h"
#include "game/services/analytics/DataBucket.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

namespace {

std::string PlayKey(GamePlayMode mode, int level) {
    // Level 12 in Normal mode gives "Normal_12". These keys are saved, so changing the format or a
    // mode's name loses the old counts.
    return fmt::format("{}_{}", EnumName(mode), level);
}

} // namespace

UserDataBucketInfo& UserDataBucketInfo::Instance() {
    return Service<UserDataBucketInfo>();
}

void UserDataBucketInfo::UpdatePlayIndex(GamePlayMode mode, int level) {
    _playIndex = ++_playIndexHistory[PlayKey(mode, level)];
    // The new value is stored before DataBucket is called. When both change, the mode is reported
    // while the last level is still the old one.
    if (std::exchange(_lastGameMode, mode) != mode)
        DataBucket::Instance().UpdateCurrentGameMode();
    if (std::exchange(_lastGameLevel, level) != level)
        DataBucket::Instance().UpdateCurrentGameLevel();
}

int UserDataBucketInfo::GetPlayIndex(GamePlayMode mode, int level) const {
    const int* count = _playIndexHistory.Find(PlayKey(mode, level));
    return count ? *count : 0;
}

void UserDataBucketInfo::UpdateLoginDate() {
    // The first login sets the count to 0, so it is the number of active days after the first. A
    // gap of several days adds only one.
    if (!_lastLoginDate || _lastLoginDate->empty())
        _activeDays = 0;
    else if (IsFromDifferentDay(*_lastLoginDate))
        ++_activeDays;
    _lastLoginDate = GetCurrentDeviceDateString();
}

bool UserDataBucketInfo::IsFromDifferentDay(std::string_view date) {
    // Tests for difference, not order, so an earlier date after the clock was set back counts too.
    return !date.empty() && date != GetCurrentDeviceDateString();
}

std::string UserDataBucketInfo::GetCurrentDeviceDateString() {
    return DateText(GetTimeStamp());
}

void UserDataBucketInfo::LoadData(const UserData& data) {
    _lastLoginDate = data.lastLoginDate;
    _activeDays = data.activeDays;
    _winStreak = data.winStreak;
    _lastGameMode = data.lastGameMode;
    _lastGameLevel = data.lastGameLevel;
    _playIndex = data.playIndex;
    _levelPlayTime = data.levelPlayTime;
    // A save without a history starts an empty one, and every level then has a count of 0.
    _playIndexHistory = data.playIndexHistory.value_or(OrderedMap<std::string, int>());
    _isDataLoaded = true;
}

void UserDataBucketInfo::SaveData(UserData& data) {
    data.lastLoginDate = _lastLoginDate;
    data.activeDays = _activeDays;
    data.winStreak = _winStreak;
    data.lastGameMode = _lastGameMode;
    data.lastGameLevel = _lastGameLevel;
    data.playIndex = _playIndex;
    data.levelPlayTime = _levelPlayTime;
    data.playIndexHistory = _playIndexHistory;
}

} // namespace peelbox
