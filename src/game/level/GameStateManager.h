#pragma once

#include "engine/core/Signal.h"
#include "game/framework/Singleton.h"
#include "game/services/analytics/AnalyticsTypes.h"

namespace peelbox {

enum class GameStateEnum { Preparing, Playing, Win, Lose };
ENGINE_ENUM(GameStateEnum, Preparing, Playing, Win, Lose)

/// Holds the state of the level in play and announces its changes. It decides nothing: any state may follow any other.
class GameStateManager : public Singleton<GameStateManager> {
public:
    GameStateEnum CurrentState() const { return _currentState; }
    /// The cause of the last loss.
    ELoseBy LoseType() const { return _loseType; }
    /// The level is neither won nor lost.
    bool CheckIsInPlayingState() const;

    /// Raises the new state's signals, whose listeners already see it; nothing when it is the present one.
    void ChangeState(GameStateEnum newState, ELoseBy loseType = ELoseBy::OutOfMove);
    /// Both go back to `Preparing` without a signal.
    void Init();
    void StartGame() { Init(); }
    /// These two only raise their signals.
    void PauseGame();
    void ResumeGame();
    /// These two go back to `Playing` with their own signal in place of `OnStartGame`.
    void ReviveClearQueues(bool isFromAds = false, bool isFromPurchase = false);
    void ReviveAddTimes();

    engine::Signal<>& OnPrepareGame() { return _onPrepareGame; }
    engine::Signal<>& OnStartGame() { return _onStartGame; }
    /// Also ahead of a win or a loss.
    engine::Signal<>& OnPauseGame() { return _onPauseGame; }
    engine::Signal<>& OnResumeGame() { return _onResumeGame; }
    engine::Signal<>& OnGameWin() { return _onGameWin; }
    engine::Signal<ELoseBy>& OnGameLose() { return _onGameLose; }
    /// With `isFromAds` and `isFromPurchase`.
    engine::Signal<bool, bool>& OnReviveClearQueues() { return _onReviveClearQueues; }
    engine::Signal<>& OnReviveAddTimes() { return _onReviveAddTimes; }

private:
    void OnWake() override;
    void OnStateChanged(GameStateEnum newState, ELoseBy loseType);

    GameStateEnum _currentState = GameStateEnum::Preparing;
    ELoseBy _loseType = ELoseBy::Null;
    engine::Signal<> _onPrepareGame;
    engine::Signal<> _onStartGame;
    engine::Signal<> _onPauseGame;
    engine::Signal<> _onResumeGame;
    engine::Signal<> _onGameWin;
    engine::Signal<ELoseBy> _onGameLose;
    engine::Signal<bool, bool> _onReviveClearQueues;
    engine::Signal<> _onReviveAddTimes;
};

/// False outside a level.
bool IsGameState(GameStateEnum state);

} // namespace peelbox
