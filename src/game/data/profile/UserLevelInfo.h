#pragma once

#include "engine/core/Object.h"
#include "game/data/LoopDifficulty.h"
#include "game/data/save/IDataPersistence.h"
#include "game/data/save/OrderedMap.h"

namespace peelbox {

/// One level number, for a list of levels.
struct LevelLoopInfo {
    int level = 0;
    int realLevel = 0;
    int milestone = 0;
    LoopDifficulty difficulty = LoopDifficulty::Normal;
    bool isLoopLevel = false;
    bool isCurrent = false;
};

/// Where the player stands. The shown level counts up without end; past the last authored level, each number is played
/// with an earlier level, which is picked once and remembered.
class UserLevelInfo : public engine::Object, public IDataPersistence {
public:
    /// The world's one progression, made on first use.
    static UserLevelInfo& Instance();

    /// The number that the player sees. Setting it does nothing else: `UpdateLastLevel` follows.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    /// The authored level that was fixed for that number.
    int LastLevel() const { return _lastLevel; }
    void SetLastLevel(int level) { _lastLevel = level; }
    /// The authored level to load now.
    int RealLevel() const;
    bool IsLoopLevel() const;
    /// Fixes the authored level for `Level`, picks the next loop levels ahead, and saves.
    void UpdateLastLevel();

    /// 1 for a loop level that has not been picked yet.
    int GetRealLevelForInfo(int level, int maxLevel) const;
    /// In ascending order, without the present level.
    std::vector<LevelLoopInfo> GetNearbyLevelsInfo(int pastCount = 5, int futureCount = 5) const;
    LoopDifficulty GetDifficultyByLevel(int level) const;
    /// A loop level's place in the pattern of difficulties, from 1; 0 for an authored level.
    int GetMilestoneByLevel(int level) const;
    /// The authored level of each loop level picked so far.
    const OrderedMap<int, int>& LoopLevelHistory() const { return _loopLevelHistory; }

    /// How many times the player has advanced to a loop level.
    int LoopIndex() const { return _loopIndex; }
    int CurrentLoopMilestone() const;
    LoopDifficulty CurrentDifficulty() const;
    /// The levels of that difficulty that are neither excluded nor recent.
    std::vector<int> GetAvailableLevelsForDifficulty(LoopDifficulty difficulty) const;
    void ClearRecentLevels();
    void ClearRecentLevelsForDifficulty(LoopDifficulty difficulty);
    void ResetLoopProgress();

    /// The three numbers are mirrored in plain keys of the store, which win over the record.
    void LoadData(const UserData& data) override;
    void SaveData(UserData& data) override;

private:
    void FixAuthoredLevel();
    void FixLoopLevel();
    void PickAhead();
    int PickAndRemember(int level);

    int _level = 1;
    int _lastLevel = 1;
    int _loopIndex = 0;
    /// Oldest first.
    OrderedMap<LoopDifficulty, std::vector<int>> _recentLevelsByDifficulty;
    OrderedMap<int, int> _loopLevelHistory;
};

} // namespace peelbox
