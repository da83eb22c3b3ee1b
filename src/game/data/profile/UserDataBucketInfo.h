#pragma once

#include "engine/core/Object.h"
#include "game/data/save/IDataPersistence.h"
#include "game/data/save/UserData.h"

namespace peelbox {

/// The play counters that are saved for analytics. Changing one does not save.
class UserDataBucketInfo : public engine::Object, public IDataPersistence {
public:
    /// The world's one set of counters, made on first use.
    static UserDataBucketInfo& Instance();

    int WinStreak() const { return _winStreak; }
    void UpdateWinStreak(bool isWin) { _winStreak = isWin ? _winStreak + 1 : 0; }

    /// Seconds played in the present level.
    float LevelPlayTime() const { return _levelPlayTime; }
    void SetLevelPlayTime(float seconds) { _levelPlayTime = seconds; }
    /// Not saved.
    bool IsInGameSession() const { return _isInGameSession; }
    void SetInGameSession(bool inSession) { _isInGameSession = inSession; }

    /// Counts one more play of the level, and tells analytics when the mode or the level is another than last time.
    void UpdatePlayIndex(GamePlayMode mode, int level);
    int GetPlayIndex(GamePlayMode mode, int level) const;
    /// The count of the level last played.
    int PlayIndex() const { return _playIndex; }

    /// Counts today as an active day, unless it is the first or was counted already.
    void UpdateLoginDate();
    int ActiveDays() const { return _activeDays; }
    /// False for an empty text.
    static bool IsFromDifferentDay(std::string_view date);
    /// Such as "2026-01-31".
    static std::string GetCurrentDeviceDateString();

    bool IsDataLoaded() const { return _isDataLoaded; }
    void LoadData(const UserData& data) override;
    void SaveData(UserData& data) override;

private:
    std::optional<std::string> _lastLoginDate;
    int _activeDays = 0;
    int _winStreak = 0;
    GamePlayMode _lastGameMode = GamePlayMode::Normal;
    int _lastGameLevel = 0;
    int _playIndex = 0;
    float _levelPlayTime = 0;
    OrderedMap<std::string, int> _playIndexHistory;
    bool _isInGameSession = false;
    bool _isDataLoaded = false;
};

} // namespace peelbox
