/*
 * Turns changes of a level's counters into win and lose signals. Bind connects three handlers to
 * the state: a queue change can only lose, a newly filled tray can only win, and a timer tick can
 * do either. The handlers use the state unchecked, since they are connected only while it is
 * bound.
 */
#include "game/level/WinLoseController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(WinLoseController);

namespace {

constexpr std::string_view RemainingTimeLogPrefix = "remainingTime =";
constexpr std::string_view OnWinLog = "On Win";

} // namespace

void WinLoseController::Bind(std::shared_ptr<LevelState> state) {
    // Drops the old state's connections first, so only one state is ever listened to. Binding null
    // amounts to unbinding.
    Unbind();
    _state = std::move(state);
    if (!_state)
        return;
    _state->OnQueuesChanged().Connect(this, &WinLoseController::HandleQueuesChanged);
    _state->OnEntitiesReachedChanged().Connect(this, &WinLoseController::HandleEntityCountChanged);
    _state->OnTimerChanged().Connect(this, &WinLoseController::HandleTimerUpdate);
}

void WinLoseController::Unbind() {
    // The local pointer keeps the state alive until all three signals are disconnected, and the
    // emptied member makes a second call do nothing.
    if (const std::shared_ptr<LevelState> state = std::exchange(_state, nullptr)) {
        state->OnQueuesChanged().Disconnect(this);
        state->OnEntitiesReachedChanged().Disconnect(this);
        state->OnTimerChanged().Disconnect(this);
    }
}

void WinLoseController::CheckWinCondition() {
    if (!_state || _state->EntitiesReached() < _state->TotalEntities())
        return;
    LogInfo("{}", OnWinLog);
    _onWin.Emit();
}

void WinLoseController::HandleQueuesChanged(int /*remainingQueues*/, int /*totalQueues*/) {
    if (_state->IsOutOfMoves())
        _onLose.Emit(ELoseBy::OutOfMove);
}

void WinLoseController::HandleEntityCountChanged(int /*currentReached*/, int /*totalEntities*/) {
    CheckWinCondition();
}

void WinLoseController::HandleTimerUpdate(int remainingTime) {
    if (!_state->IsTimeLimited())
        return;
    LogInfo("{}{}", RemainingTimeLogPrefix, remainingTime);
    // Zero seconds left is not yet a loss: the win is still checked at 0, and time is up only at
    // -1.
    if (remainingTime < 0)
        _onLose.Emit(ELoseBy::TimeUp);
    else
        CheckWinCondition();
}

} // namespace peelbox
