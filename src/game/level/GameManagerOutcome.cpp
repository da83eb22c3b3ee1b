/*
 * Carries a level from its win or loss to the popup that follows. HandleWin locks touch and HUD,
 * asks the state manager for the Win state and records the result; HandleGameWin then plays the
 * gift animation and opens the win popup. Two flags, _isCalledWin and _isCalledHandleGameWin, hold
 * each half to one run per level, and AbandonLevel clears them. RecheckStuckWin is a second route
 * to a win, for when the trays have gone quiet. HandleLose requests the Lose state, while
 * HandleGameLose remembers the cause and schedules the revive popup.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/LevelFlags.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/services/GameService.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/analytics/SDKManager.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr float SecondsBeforeTraysHide = 0.86f;
constexpr int QuietFramesBeforeStuckWin = 6;
/// For a tape that is counted but has not left the model.
constexpr float SecondsForLastTape = 6;
constexpr Frames BeforeRevivePopup{2};

// Copies of the returned action share one pending slot, so a call through one of them uses it up
// for the others too. The slot is emptied before the action runs, so a call made from inside it
// does nothing.
Action AtMostOnce(Action action) {
    return [pending = std::make_shared<Action>(std::move(action))] {
        if (const Action first = std::exchange(*pending, {}))
            first();
    };
}

} // namespace

void GameManager::HandleWin() {
    if (_levelState)
        LogInfo("[GameManager.HandleWin] {}, {}", DescribeTrays(), DescribeTapes());
    if (_isLeaving || std::exchange(_isCalledWin, true))
        return;
    _isLockedTouch = true;
    DropHighlight();
    StopRecheckStuckWin();

    // The win sequence and the HUD still see the number of the level that was won.
    RequestWinState();
    Bus().Publish(EvLockGamePlayUi{.isLock = true});
    Bus().Publish(EvAnimEndGameUi{.isRun = true});
    RecordWin();
}

void GameManager::RequestWinState() {
    GameStateManager* states = ResolveGameStateManager();
    if (!states) {
        LogWarning("[GameManager.HandleWin] GameStateManager not found, fallback to HandleGameWin directly.");
        HandleGameWin();
        return;
    }
    LogInfo("[GameManager.HandleWin] Request GameStateManager.ChangeState(Win)");
    states->ChangeState(GameStateEnum::Win);
    // One frame is the allowance for the state change to reach HandleGameWin. The flags are read
    // when the action fires: if the level was abandoned meanwhile, _isCalledWin is false again and
    // nothing happens.
    StartDelayAction(Frames{1}, [this] {
        if (!_isCalledWin || _isCalledHandleGameWin)
            return;
        LogWarning("[GameManager.HandleWin] OnGameWin callback missing, fallback to HandleGameWin directly.");
        HandleGameWin();
    });
}

// The tracking calls need the level just won, so the progress moves on after them: a win on level
// 7 pushes 7, then stores 8.
void GameManager::RecordWin() {
    UserLevelInfo& progress = UserLevelInfo::Instance();
    if (SDKManager* tracking = SDKManager::Instance()) {
        tracking->PushWinLevelFirebase(progress.Level());
        tracking->PushCompletedLevelAF(progress.Level());
    }
    ClearPlayTimer();
    UserDataBucketInfo::Instance().UpdateWinStreak(true);
    DataBucket::Instance().UpdateWinStreak();
    DataBucket::Instance().LevelEnd(ResultType::Win, ELoseBy::Null);
    StoreFlag(LoseGameKey, false);
    progress.SetLevel(progress.Level() + 1);
    progress.UpdateLastLevel();
}

void GameManager::HandleGameWin() {
    LogInfo("[GameManager.HandleGameWin] enter IsCalledHandleGameWin={}", BoolText(_isCalledHandleGameWin));
    if (std::exchange(_isCalledHandleGameWin, true))
        return;
    StopRecheckStuckWin();
    if (_colorTraySystem)
        _colorTraySystem->StopLoopCheckQueue();
    _isLockedTouch = true;
    GameService::Instance().SetPlayFromHome(false);
    DropHighlight();

    // In the one-frame fallback RecordWin has already raised the stored progress, so the number
    // comes from _levelState: after a win on level 7 that still says 7.
    const int level = _levelState ? _levelState->Level() : 1;
    LogInfo("[GameManager.HandleGameWin] ShowGiftLevelAnim level={}", level);
    ShowGiftLevelAnim(level, [level] { OpenWinPopupOrFallback(level); });
}

// If the gift has been shown already, the call ends without running completedAct. With no
// highlighter there is nothing to animate, and completedAct runs at once.
void GameManager::ShowGiftLevelAnim(int level, Action completedAct) {
    const bool alreadyShown = _colorTraySystem && _colorTraySystem->IsShowedAnimGift();
    LogInfo("[GameManager.ShowGiftLevelAnim] level={}, hasHighlighter={}, giftAlreadyShown={}", level,
            BoolText(_modelPartHighlighter != nullptr), BoolText(alreadyShown));
    if (alreadyShown)
        return;
    if (_colorTraySystem)
        _colorTraySystem->SetShowedAnimGift(true);
    if (!_modelPartHighlighter) {
        completedAct();
        return;
    }
    _modelPartHighlighter->ShowGiftAnim(level, AtMostOnce(std::move(completedAct)));
    StartDelayAction(SecondsBeforeTraysHide, [this] {
        if (_colorTraySystem)
            _colorTraySystem->ShowContainer(false);
    });
}

void GameManager::RecheckStuckWin() {
    if (_isLeaving)
        return;
    if (_levelState)
        LogInfo("[GameManager.RecheckStuckWin] requested {}, {}", DescribeTapes(), DescribeTrays());
    StopRecheckStuckWin();
    _recheckStuckWinCoroutine = StartRoutine(RecheckStuckWinCorou());
}

Routine GameManager::RecheckStuckWinCorou() {
    co_await EndOfFrame();
    // A landing can set off another flight, so one quiet frame proves nothing.
    for (int quiet = 0; quiet < QuietFramesBeforeStuckWin;) {
        co_await EndOfFrame();
        // A busy frame starts the count over: four quiet frames and then a busy one still leave
        // six to go.
        quiet = _colorTraySystem && _colorTraySystem->IsBusy() ? 0 : quiet + 1;
    }

    const TapeManager* tapes = GetTapeManager();
    // A missing TapeManager gives -1, which later takes the same branch as zero.
    const int remainingTapes = tapes ? tapes->GetRemainingTapeCount() : -1;
    if (_levelState) {
        LogInfo("[GameManager.RecheckStuckWinCorou] remainingTapes={}, {}, {}, hasRemainingTapes={}", remainingTapes,
                DescribeTapes(), DescribeTrays(), BoolText(remainingTapes > 0));
    }
    if (remainingTapes > 0)
        co_await RealSeconds(SecondsForLastTape);

    if (IsGameState(GameStateEnum::Win))
        co_return;
    if (remainingTapes <= 0)
        ForceWinFromAllTapesCleared();
    else if (_colorTraySystem)
        _colorTraySystem->WinImmediately();
}

void GameManager::ForceWinFromAllTapesCleared() {
    if (!_levelState || _isLeaving)
        return;
    LogInfo("[GameManager.ForceWinFromAllTapesCleared] {}, {}", DescribeTrays(), DescribeTapes());
    // Tops up the count, for example by two when 10 of 12 are reached, so that the level state
    // reads as complete before HandleWin.
    while (_levelState->EntitiesReached() < _levelState->TotalEntities())
        _levelState->AddEntityReached();
    if (!_isCalledWin)
        HandleWin();
}

void GameManager::HandleLose(ELoseBy loseType) {
    DropHighlight();
    GameStateManager* states = ResolveGameStateManager();
    // A loss that arrives after the win, or while the level is being left, is ignored.
    if (_isLeaving || !states || states->CurrentState() == GameStateEnum::Win)
        return;
    StoreFlag(MiddleGameKey, false);
    states->ChangeState(GameStateEnum::Lose, loseType);
    Bus().Publish(EvLockGamePlayUi{.isLock = true});
    ClearPlayTimer();
}

// The cause kept in _lastLoseType later decides how TryToReviveFromPopup can revive. In the event
// name, a cause other than OutOfMove counts as time; running out of moves on level 12 sends
// lose_no_more_move_level_12.
void GameManager::HandleGameLose(ELoseBy loseType) {
    if (_colorTraySystem)
        _colorTraySystem->StopLoopCheckQueue();
    ClearPlayTimer();
    _lastLoseType = loseType;
    _pendingRevive.Stop();
    _pendingRevive = StartDelayAction(BeforeRevivePopup, [this] { OpenRevivePopup(); });
    SDKManager::AddTrackingEvent(fmt::format("lose_{}_level_{}",
                                             loseType == ELoseBy::OutOfMove ? "no_more_move" : "no_more_time",
                                             UserLevelInfo::Instance().Level()));
}

void GameManager::DropHighlight() {
    if (_modelPartHighlighter)
        _modelPartHighlighter->UnhighlightCurrentPart();
}

} // namespace peelbox
