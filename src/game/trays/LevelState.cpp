/*
 * Keeps the running counts and the countdown of one level and announces their changes through
 * signals and bus events. Free slots, open tapes and open trays together answer IsOutOfMoves, and
 * the tape count also drives the progress in tenths. The timer stores an end time in UTC seconds
 * and works out what remains when asked, with the time spent paused added on.
 */
#include "game/trays/LevelState.h"

#include "engine/core/Log.h"
#include "engine/device/Clock.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/trays/rules/Routing.h"

namespace peelbox {

using engine::LogInfo;

LevelState::LevelState(int level, int playTimeInSeconds, int totalEntities, int totalTapes)
    : _level(level), _playTimeInSeconds(playTimeInSeconds), _totalEntities(totalEntities), _totalTapes(totalTapes) {}

void LevelState::SetQueueAmount(int amount) {
    _remainingQueues = amount;
    LogInfo("SetQueueAmount: {} / {}", _remainingQueues, _totalQueues);
    _onQueuesChanged.Emit(_remainingQueues, _totalQueues);
}

void LevelState::SetTotalQueueAmount(int totalQueues) {
    _totalQueues = totalQueues;
    LogInfo("SetTotalQueueAmount: {0} -> {0} (Total: {1})", _remainingQueues, _totalQueues);
    _onQueuesChanged.Emit(_remainingQueues, _totalQueues);
}

void LevelState::AddQueues(int amount) {
    _remainingQueues += amount;
    _onQueuesChanged.Emit(_remainingQueues, _totalQueues);
}

// On the first level this adds 0, so the count stays but listeners are still told.
void LevelState::DecreaseLive() {
    AddQueues(UserLevelInfo::Instance().Level() > 1 ? -1 : 0);
}

bool LevelState::IsOutOfMoves() const {
    // The namespace is needed, because the member of the same name hides the free function.
    return peelbox::IsOutOfMoves(_remainingQueues, _totalTapes - _completedTapes, _totalEntities - _entitiesReached);
}

void LevelState::AddEntityReached() {
    ++_entitiesReached;
    LogInfo("AddEntityReached: {} / {}", _entitiesReached, _totalEntities);
    _onEntitiesReachedChanged.Emit(_entitiesReached, _totalEntities);
}

void LevelState::AddCompletedTape() {
    ++_completedTapes;
    LogInfo("AddCompletedTape: {}", _completedTapes);
    // A total of 0 skips the progress and with it the division by the total. Tapes beyond the
    // total still recheck the win but no longer publish progress; the event and the signal below
    // go out in either case.
    if (_totalTapes > 0) {
        if (GameManager* game = GameManager::TryGetInstance(); game && _completedTapes >= _totalTapes)
            game->RecheckStuckWin();
        if (_completedTapes <= _totalTapes)
            PublishProgression();
    }
    engine::Bus().Publish(EvUpdateNumberCompletedTapes(_totalTapes, _completedTapes));
    _onNumberCompleteTapeChanged.Emit(_completedTapes);
}

void LevelState::PublishProgression() {
    // Integer division rounds down: of 25 tapes, 6 and 7 both give 2, so the seventh publishes
    // nothing, and the eighth gives 3. In a small level tenths are skipped: of 4 tapes, the first
    // gives 2 and the second 5.
    const int tenths = _completedTapes * 10 / _totalTapes;
    if (tenths <= _currentTapePercentageIndex)
        return;
    _currentTapePercentageIndex = tenths;
    engine::Bus().Publish(EvUpdateLevelProgression{tenths});
}

std::int64_t LevelState::CurrentUtcTimeInSecond() {
    return engine::GetDevices().clock.UniversalMicroseconds() / 1'000'000;
}

// With an end time of 1000 and a pause at 940, it stays at 60. Resuming at 970 adds 30 to the
// paused time, and 1000 + 30 - 970 is 60 again.
int LevelState::RemainingTime() const {
    const std::int64_t now = _isPaused ? _pauseStartTime : CurrentUtcTimeInSecond();
    return static_cast<int>(_endTime + _totalPausedDuration - now);
}

// An unlimited level starts out paused and stays so, since ResumeTimer refuses levels without a
// time limit.
void LevelState::InitTimer() {
    _isPaused = _playTimeInSeconds == UnlimitedTime;
    if (!_isPaused)
        AddTime(_playTimeInSeconds);
}

void LevelState::PauseTimer() {
    if (_isPaused)
        return;
    _isPaused = true;
    _pauseStartTime = CurrentUtcTimeInSecond();
}

void LevelState::ResumeTimer() {
    if (!IsTimeLimited() || !_isPaused)
        return;
    _totalPausedDuration += CurrentUtcTimeInSecond() - _pauseStartTime;
    _isPaused = false;
}

void LevelState::UpdateTimer() const {
    _onTimerChanged.Emit(RemainingTime());
}

void LevelState::AddTime(int seconds) {
    _endTime = CurrentUtcTimeInSecond() + seconds;
    // Earlier pauses belong to the old end time; kept, they would lengthen the new countdown.
    _totalPausedDuration = 0;
    _isTimerPlaying = true;
    UpdateTimer();
}

} // namespace peelbox
