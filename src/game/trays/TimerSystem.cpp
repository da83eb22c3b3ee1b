/*
 * Ties a level's countdown to the game's state signals: start, resume and the two revives run it,
 * pause and prepare hold it. Init hands over the level state and starts a routine that calls its
 * UpdateTimer every second while running. Pause and Resume do nothing without a state or when
 * already in the wanted mode.
 */
#include "game/trays/TimerSystem.h"

#include "engine/assets/Registration.h"
#include "game/level/GameStateManager.h"
#include "game/trays/LevelState.h"

namespace peelbox {

ENGINE_COMPONENT(TimerSystem);

void TimerSystem::OnEnable() {
    // The manager may not exist yet when this is enabled; the routine then tries again each frame
    // until it does.
    if (!TryBindGameStateManager())
        _bindRoutine = StartRoutine(WaitForGameStateManager());
}

void TimerSystem::OnDisable() {
    // The wait ends first, so that it cannot bind after the connections are gone.
    _bindRoutine.Stop();
    UnbindGameStateManager();
}

engine::Routine TimerSystem::WaitForGameStateManager() {
    while (!TryBindGameStateManager())
        co_await engine::NextFrame();
}

bool TimerSystem::TryBindGameStateManager() {
    if (!GameStateManager::HasInstance())
        return false;
    GameStateManager& states = GameStateManager::Instance();
    _boundGameStateManager = &states;
    states.OnStartGame().Connect(this, &TimerSystem::Resume);
    states.OnResumeGame().Connect(this, &TimerSystem::Resume);
    states.OnReviveAddTimes().Connect(this, &TimerSystem::Resume);
    states.OnReviveClearQueues().Connect(this, &TimerSystem::OnReviveClearQueues);
    states.OnPauseGame().Connect(this, &TimerSystem::Pause);
    states.OnPrepareGame().Connect(this, &TimerSystem::Pause);
    return true;
}

void TimerSystem::UnbindGameStateManager() {
    GameStateManager* states = std::exchange(_boundGameStateManager, nullptr);
    if (!states)
        return;
    states->OnStartGame().Disconnect(this);
    states->OnResumeGame().Disconnect(this);
    states->OnReviveAddTimes().Disconnect(this);
    states->OnReviveClearQueues().Disconnect(this);
    states->OnPauseGame().Disconnect(this);
    states->OnPrepareGame().Disconnect(this);
}

void TimerSystem::Init(std::shared_ptr<LevelState> state) {
    _state = std::move(state);
    _tickRoutine.Stop();
    _tickRoutine = StartRoutine(TickRoutine());
    if (_state)
        _state->PauseTimer();
    // Cleared directly, since Pause would return early if the last level had already been paused.
    // The next Resume then takes effect on the new state.
    _isRunning = false;
}

engine::Routine TimerSystem::TickRoutine() {
    while (true) {
        // The seconds keep passing while paused and only the update is skipped, so the first
        // update after a resume can come in under a second.
        co_await engine::Seconds(1);
        if (_isRunning && _state)
            _state->UpdateTimer();
    }
}

void TimerSystem::Pause() {
    if (!_isRunning || !_state)
        return;
    _state->PauseTimer();
    _isRunning = false;
}

void TimerSystem::Resume() {
    if (_isRunning || !_state)
        return;
    _state->ResumeTimer();
    _isRunning = true;
}

} // namespace peelbox
