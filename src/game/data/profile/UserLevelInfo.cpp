/*
 * Tracks the shown level and ties each number past the last authored level to an authored one.
 * After `SetLevel`, `UpdateLastLevel` fixes the level to play, picks some loop levels ahead and
 * saves. Picks are drawn by difficulty against a list of recent levels, and are kept in a history
 * so that a number keeps its level. The history and the recent lists go into the record with the
 * counters.
 */
#include "game/data/profile/UserLevelInfo.h"

#include "engine/core/Log.h"
#include "engine/device/KeyValueStore.h"
#include "game/data/DataManager.h"
#include "game/data/profile/LoopLevels.h"
#include "game/data/save/DataPersistenceManager.h"

#include <limits>

namespace peelbox {

using namespace engine;

namespace {

constexpr int PreGenCount = 5;
constexpr std::string_view LevelKey = "save_progress_level";
constexpr std::string_view LastLevelKey = "save_progress_last_level";
constexpr std::string_view LoopIndexKey = "save_progress_loop_index";

int MaxLevel() {
    const DataManager* data = DataManager::TryGetInstance();
    return data ? data->MaxLevel() : 0;
}

LoopCandidates Candidates() {
    const DataManager* data = DataManager::TryGetInstance();
    return data ? LoopCandidates{data->LevelList(), data->MaxLevel(), data->CompletedLevels()} : LoopCandidates{};
}

} // namespace

UserLevelInfo& UserLevelInfo::Instance() {
    return Service<UserLevelInfo>();
}

bool UserLevelInfo::IsLoopLevel() const {
    // Without level data `MaxLevel` is 0. The first test then keeps every number from counting as
    // a loop level, and keeps `RealLevel` from clamping to an empty range.
    return MaxLevel() > 0 && _level > MaxLevel();
}

int UserLevelInfo::RealLevel() const {
    // A saved pick may name a level that this version of the game does not have.
    return IsLoopLevel() ? Clamp(_lastLevel, 1, MaxLevel()) : _level;
}

void UserLevelInfo::UpdateLastLevel() {
    if (DataManager::HasInstance()) {
        if (_level > MaxLevel())
            FixLoopLevel();
        else
            FixAuthoredLevel();
        // Follows the present level's own entry, so that the recent lists stay in the order of
        // play.
        PickAhead();
    } else {
        // Without level data nothing can be picked, so the number stands for itself, but not below
        // 1.
        _lastLevel = std::max(_level, 1);
        LogWarning("[UserLevelInfo.UpdateLastLevel] DataManager is null, fallback LastLevel={}, Level={}", _lastLevel,
                   _level);
    }
    DataPersistenceManager::SaveIfPresent();
}

void UserLevelInfo::FixAuthoredLevel() {
    _lastLevel = _level;
    const LoopDifficulty difficulty = GetDifficultyByLevel(_level);
    // Authored levels join the recent list too, so the first loop picks take into account what was
    // just played.
    RecordRecentLevel(_recentLevelsByDifficulty[difficulty], difficulty, _level);
}

void UserLevelInfo::FixLoopLevel() {
    // The history comes first, so a number picked ahead or played before keeps its level, also
    // after a restart.
    if (const int* remembered = _loopLevelHistory.Find(_level)) {
        _lastLevel = *remembered;
        LogInfo("Get cached level: {}, Level: {}", _lastLevel, _level);
    } else {
        _lastLevel = PickAndRemember(_level);
        LogInfo("Generate level: {}, Level: {}", _lastLevel, _level);
    }
    LogInfo("RealLevel: {}, UserLevel: {}", _lastLevel, _level);
    // Counts remembered levels too. Each `UpdateLastLevel` on a loop level adds one, so it should
    // be called once per advance.
    ++_loopIndex;
}

void UserLevelInfo::PickAhead() {
    for (int ahead = 1; ahead <= PreGenCount; ++ahead) {
        // With 100 authored levels and the player at 97, the numbers 98 to 100 are skipped and 101
        // and 102 are picked. At 101, only 103 to 106 are new.
        if (_level + ahead > MaxLevel() && !_loopLevelHistory.Find(_level + ahead))
            PickAndRemember(_level + ahead);
    }
}

int UserLevelInfo::PickAndRemember(int level) {
    const LoopDifficulty difficulty = GetDifficultyByLevel(level);
    std::vector<int>& recent = _recentLevelsByDifficulty[difficulty];
    const int picked = PickLoopLevel(Candidates(), difficulty, recent, Dice());
    // Recorded at once, so that the next pick in the same `PickAhead` run already sees this one.
    RecordRecentLevel(recent, difficulty, picked);
    _loopLevelHistory[level] = picked;
    return picked;
}

int UserLevelInfo::GetRealLevelForInfo(int level, int maxLevel) const {
    if (level <= maxLevel)
        return level;
    const int* picked = _loopLevelHistory.Find(level);
    // The pick may come from a larger set of levels, so it is held within the present one. The
    // inner `max` keeps the range valid when there are no levels.
    return picked ? Clamp(*picked, 1, std::max(maxLevel, 1)) : 1;
}

std::vector<LevelLoopInfo> UserLevelInfo::GetNearbyLevelsInfo(int pastCount, int futureCount) const {
    std::vector<LevelLoopInfo> levels;
    // At level 3 with 5 each way this runs from 1 to 8 and leaves out 3, which gives seven
    // entries.
    for (int level = std::max(_level - pastCount, 1); level <= _level + futureCount; ++level) {
        if (level == _level)
            continue;
        levels.push_back({.level = level,
                          .realLevel = GetRealLevelForInfo(level, MaxLevel()),
                          .milestone = GetMilestoneByLevel(level),
                          .difficulty = GetDifficultyByLevel(level),
                          .isLoopLevel = level > MaxLevel()});
    }
    return levels;
}

LoopDifficulty UserLevelInfo::GetDifficultyByLevel(int level) const {
    // Past the last authored level the difficulty follows from the place in the pattern, not from
    // the level picked. It is therefore known before the pick, which is made to match it.
    if (level > MaxLevel())
        return GetDifficultyAtMilestone(GetMilestoneByLevel(level));
    DataManager* data = DataManager::TryGetInstance();
    return static_cast<LoopDifficulty>(data ? data->GetLevelDifficulty(level) : 0);
}

int UserLevelInfo::GetMilestoneByLevel(int level) const {
    return LoopMilestone(level, MaxLevel());
}

int UserLevelInfo::CurrentLoopMilestone() const {
    // An index of 0 gives 1, and an index of `PatternLength` gives 1 again.
    return _loopIndex % PatternLength + 1;
}

LoopDifficulty UserLevelInfo::CurrentDifficulty() const {
    return GetDifficultyAtMilestone(CurrentLoopMilestone());
}

std::vector<int> UserLevelInfo::GetAvailableLevelsForDifficulty(LoopDifficulty difficulty) const {
    LoopCandidates candidates = Candidates();
    // Lifts the upper bound that `PickAndRemember` passes on, so this list is not held to
    // `MaxLevel`.
    candidates.maxLevel = std::numeric_limits<int>::max();
    const std::vector<int>* recent = _recentLevelsByDifficulty.Find(difficulty);
    return recent ? LoopPool(candidates, difficulty, *recent) : LoopPool(candidates, difficulty);
}

void UserLevelInfo::ClearRecentLevels() {
    // The lists are emptied but their entries stay, so the map does not change while it is walked.
    for (const auto& [difficulty, recent] : _recentLevelsByDifficulty.Entries())
        ClearRecentLevelsForDifficulty(difficulty);
}

void UserLevelInfo::ClearRecentLevelsForDifficulty(LoopDifficulty difficulty) {
    if (std::vector<int>* recent = _recentLevelsByDifficulty.Find(difficulty))
        recent->clear();
}

void UserLevelInfo::ResetLoopProgress() {
    // The history stays, so numbers already picked keep their levels. Nothing is saved here.
    _loopIndex = 0;
    ClearRecentLevels();
}

void UserLevelInfo::LoadData(const UserData& data) {
    const KeyValueStore& store = Store();
    // The level key decides for both: without it, a loop index left in the store is ignored and
    // the record's is used.
    const bool hasPlainKeys = store.Has(LevelKey);
    _level = Clamp(store.GetInt(LevelKey, data.level), 1, HighestCount);
    _loopIndex = Clamp(hasPlainKeys ? store.GetInt(LoopIndexKey, data.loopIndex) : data.loopIndex, 0, HighestCount);

    // Starts from empty lists, so nothing recent carries over from a profile loaded earlier.
    _recentLevelsByDifficulty = {
        {LoopDifficulty::Normal, {}}, {LoopDifficulty::Hard, {}}, {LoopDifficulty::SuperHard, {}}};
    if (data.recentLoopLevelsByDifficulty) {
        for (const auto& [difficulty, recent] : data.recentLoopLevelsByDifficulty->Entries()) {
            if (recent)
                _recentLevelsByDifficulty[static_cast<LoopDifficulty>(difficulty)] = *recent;
        }
    }
    _loopLevelHistory = data.loopLevelHistory.value_or(OrderedMap<int, int>());
    // Worked out anew rather than read, because an update may have added levels since the save.
    _lastLevel = RestoreRealLevel(_level, MaxLevel(), _loopLevelHistory);
}

void UserLevelInfo::SaveData(UserData& data) {
    data.level = std::max(_level, 1);
    data.lastLevel = std::max(_lastLevel, 1);
    data.loopIndex = std::max(_loopIndex, 0);
    // A fresh map replaces the one in the record, so only the present lists are written.
    auto& saved = data.recentLoopLevelsByDifficulty.emplace();
    for (const auto& [difficulty, recent] : _recentLevelsByDifficulty.Entries())
        saved[static_cast<int>(difficulty)] = recent;
    data.loopLevelHistory = _loopLevelHistory;

    KeyValueStore& store = Store();
    store.SetInt(LevelKey, data.level);
    store.SetInt(LastLevelKey, data.lastLevel);
    store.SetInt(LoopIndexKey, data.loopIndex);
}

} // namespace peelbox
