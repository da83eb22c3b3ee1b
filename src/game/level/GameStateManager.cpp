/*
 * Keeps the state of the level and turns its transitions into signals. ChangeState stores the new
 * state and hands it to OnStateChanged, which emits the matching signals. Init and the two revive
 * methods write the state directly and so bypass that dispatch. Pausing and resuming leave the
 * state as it is, so a paused level still counts as playing.
 */
#include "game/level/GameStateManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/framework/Events.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(GameStateManager);

void GameStateManager::OnWake() {
    Singleton::OnWake();
    Bus().Subscribe<EvPauseGame>(this, [this](const EvPauseGame&) { PauseGame(); });
}

bool GameStateManager::CheckIsInPlayingState() const {
    return _currentState == GameStateEnum::Preparing || _currentState == GameStateEnum::Playing;
}

void GameStateManager::ChangeState(GameStateEnum newState, ELoseBy loseType) {
    LogInfo("change state:{} -> {}", EnumName(_currentState), EnumName(newState));
    // The exchange stores the state before anything is emitted and yields the old one for the
    // comparison. Asking for Lose while in Lose therefore emits nothing and leaves the earlier
    // cause in place.
    if (std::exchange(_currentState, newState) != newState)
        OnStateChanged(newState, loseType);
}

void GameStateManager::OnStateChanged(GameStateEnum newState, ELoseBy loseType) {
    switch (newState) {
    case GameStateEnum::Preparing:
        _onPrepareGame.Emit();
        LogInfo("Game Preparing");
        return;
    case GameStateEnum::Playing:
        _onStartGame.Emit();
        LogInfo("Game Started");
        return;
    case GameStateEnum::Win:
        _onPauseGame.Emit();
        _onGameWin.Emit();
        LogInfo("You Win!");
        return;
    case GameStateEnum::Lose:
        // Stored before the pause signal, whose listeners get no argument but can already read the
        // cause through LoseType.
        _loseType = loseType;
        _onPauseGame.Emit();
        _onGameLose.Emit(loseType);
        LogInfo("You Lose!");
        return;
    }
    // Only a value outside the four enumerators gets here, since each case returns; it has been
    // stored as the current state by then.
    LogWarning("Unknown state: {}", static_cast<int>(newState));
}

void GameStateManager::Init() {
    _currentState = GameStateEnum::Preparing;
    LogInfo("Init state: {}", EnumName(_currentState));
}

void GameStateManager::PauseGame() {
    _onPauseGame.Emit();
    LogInfo("Pause Game");
}

void GameStateManager::ResumeGame() {
    _onResumeGame.Emit();
    LogInfo("Resume Game");
}

void GameStateManager::ReviveClearQueues(bool isFromAds, bool isFromPurchase) {
    // Leaving Lose here is what lets a second loss be announced, because ChangeState ignores a
    // state that is already present.
    _currentState = GameStateEnum::Playing;
    LogInfo("Revive Clear Queues isFromAds:{} isFromPurchase:{}", BoolText(isFromAds), BoolText(isFromPurchase));
    _onReviveClearQueues.Emit(isFromAds, isFromPurchase);
}

void GameStateManager::ReviveAddTimes() {
    _currentState = GameStateEnum::Playing;
    _onReviveAddTimes.Emit();
}

bool IsGameState(GameStateEnum state) {
    const GameStateManager* states = GameStateManager::TryGetInstance();
    return states && states->CurrentState() == state;
}

} // namespace peelbox
