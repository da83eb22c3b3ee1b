#pragma once

#include "engine/core/Signal.h"

#include <cstdint>

namespace peelbox {

/// The counters of the level in play; every load makes new ones. An "entity" is a tray to fill.
class LevelState {
public:
    static constexpr int DefaultLives = 3;
    static constexpr int UnlimitedTime = -1;

    LevelState(int level, int playTimeInSeconds, int totalEntities, int totalTapes);

    int Level() const { return _level; }
    int DifficultyId() const { return _difficultyId; }
    void SetDifficultyId(int id) { _difficultyId = id; }

    /// Free and usable queue slots, as last reported.
    int RemainingQueues() const { return _remainingQueues; }
    int TotalQueues() const { return _totalQueues; }
    void SetQueueAmount(int amount);
    void SetTotalQueueAmount(int totalQueues);
    void AddQueues(int amount);
    /// Takes a free slot away, except on the first level.
    void DecreaseLive();
    /// The last report left no slot free, and neither the last tape nor the last tray has won the level.
    bool IsOutOfMoves() const;

    int EntitiesReached() const { return _entitiesReached; }
    int TotalEntities() const { return _totalEntities; }
    void AddEntityReached();

    /// Tapes that have left the model for a tray or a slot.
    int CompletedTapes() const { return _completedTapes; }
    int TotalTapes() const { return _totalTapes; }
    /// Tenths of the tapes completed.
    int CurrentTapePercentageIndex() const { return _currentTapePercentageIndex; }
    void AddCompletedTape();

    int ReviveTimes() const { return _reviveTimes; }
    void AddReviveTimes() { ++_reviveTimes; }
    void ResetReviveTimes() { _reviveTimes = 0; }
    int BoosterUsed() const { return _boosterUsed; }
    void AddBoosterUsed() { ++_boosterUsed; }
    /// The player has done something in this level.
    bool HasOperated() const { return _hasOperated; }
    void OperateLevel() { _hasOperated = true; }

    bool IsTimeLimited() const { return _playTimeInSeconds > 0; }
    bool IsTimerPlaying() const { return _isTimerPlaying; }
    /// Whole seconds; it stands still during a pause, and goes below 0.
    int RemainingTime() const;
    void InitTimer();
    void PauseTimer();
    void ResumeTimer();
    /// Announces the remaining time.
    void UpdateTimer() const;
    /// Restarts the countdown from `seconds`.
    void AddTime(int seconds);
    static std::int64_t CurrentUtcTimeInSecond();

    /// Remaining, total.
    engine::Signal<int, int>& OnQueuesChanged() { return _onQueuesChanged; }
    /// Reached, total.
    engine::Signal<int, int>& OnEntitiesReachedChanged() { return _onEntitiesReachedChanged; }
    /// Remaining seconds.
    engine::Signal<int>& OnTimerChanged() { return _onTimerChanged; }
    engine::Signal<int>& OnNumberCompleteTapeChanged() { return _onNumberCompleteTapeChanged; }

private:
    void PublishProgression();

    int _level;
    int _playTimeInSeconds;
    int _totalEntities;
    int _totalTapes;
    int _difficultyId = 0;
    int _totalQueues = 0;
    int _remainingQueues = DefaultLives;
    int _entitiesReached = 0;
    int _completedTapes = 0;
    int _currentTapePercentageIndex = 0;
    int _reviveTimes = 0;
    int _boosterUsed = 0;
    bool _hasOperated = false;

    std::int64_t _endTime = 0;
    std::int64_t _pauseStartTime = 0;
    std::int64_t _totalPausedDuration = 0;
    bool _isPaused = false;
    bool _isTimerPlaying = false;

    engine::Signal<int, int> _onQueuesChanged;
    engine::Signal<int, int> _onEntitiesReachedChanged;
    engine::Signal<int> _onTimerChanged;
    engine::Signal<int> _onNumberCompleteTapeChanged;
};

} // namespace peelbox
