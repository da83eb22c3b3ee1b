#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/level/LevelMusic.h"
#include "game/level/hud/GameController.h"
#include "game/screens/home/HomeController.h"
#include "game/services/GameService.h"
#include "game/services/analytics/DataBucket.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

namespace {

void SpendEnergy() {
    UserInfo& user = UserInfo::Instance();
    user.SetEnergy(user.Energy() - 1);
}

} // namespace

void GameManager::StopPeelFeedback() const {
    if (TapeManager* tapes = GetTapeManager())
        tapes->StopAllPeelFeedback();
}

void GameManager::NextLevel() {
    StopPeelFeedback();
    GameService& service = GameService::Instance();
    service.SetPlayFromHome(false);
    service.SetUseSkipLevel(false);
    service.SetCurrentLevel(service.CurrentLevel() + 1);
    UserInfo::Instance().ResetNumberUsedRestrictReward();
    Core::StartTransition([] { GameController::LoadScene(Core::EndTransition); });
}

void GameManager::ReplayLevel(const ReplayOptions& options) {
    // The last tray can close behind the popup that asks whether to replay.
    if (_isLeaving || IsGameState(GameStateEnum::Win))
        return;
    StopPeelFeedback();
    KeepMusicPlaying(MusicManagerOld::TryGetInstance());
    LogInfo("ReplayLevel showInter:{}", BoolText(options.showInter));
    if (options.isLoseEnergy)
        SpendEnergy();
    if (options.showInter)
        LogInfo("ReplayLevel: {}", options.description);
    LogInfo("ReplayLevel end");
    ClearPlayTimer();
    if (options.trackLevelEnd)
        SetLevelStopTracking(ResultType::Lose, ELoseBy::Retry);

    RebuildLevel(options.playType, /*isReplay=*/true);
    UserInfo::Instance().ResetNumberUsedRestrictReward();
}

void GameManager::RebuildLevel(EPlayType playType, bool isReplay) {
    UnbindControllers();
    _playType = playType;
    Bus().Publish(EvReplayGame{.isReplay = isReplay});
    InitializeLevel(UserLevelInfo::Instance().RealLevel(), isReplay);
    if (GameStateManager* states = ResolveGameStateManager())
        states->Init();
}

void GameManager::OnSceneLoadFailed(const EvSceneLoadFailed& event) {
    // The level was left for a scene that will not come, and its screens are gone: it begins the level that is due
    // now, as that scene would have, which after a win is the next one.
    LogWarning("[GameManager] {} could not be loaded, so the level begins again here", event.sceneName);
    _isLeaving = false;
    _pendingRevive.Stop();
    // A win locked the model and hid the trays, which a new scene would have had unlocked and shown.
    _isLockedTouch = false;
    Bus().Publish(EvLockGamePlayUi{.isLock = false});
    if (_colorTraySystem)
        _colorTraySystem->ShowContainer(true);
    const bool isSameLevel = _levelState && _levelState->Level() == UserLevelInfo::Instance().RealLevel();
    RebuildLevel(isSameLevel ? _playType : EPlayType::WinNext, isSameLevel);
}

void GameManager::BackToHome(const HomeOptions& options) {
    if (_isLeaving || (options.endSession && IsGameState(GameStateEnum::Win)))
        return;
    _isLeaving = true;
    _pendingRevive.Stop();
    // Tapes may still land while the screen fades, but nothing of this level decides a win or a loss any more.
    StopRecheckStuckWin();
    UnbindControllers();
    StopPeelFeedback();
    if (options.endSession)
        EndSession(options);
    DataPersistenceManager::SaveIfPresent();
    HomeController::LoadScene();
    UserInfo::Instance().ResetNumberUsedRestrictReward();
}

void GameManager::EndSession(const HomeOptions& options) {
    ClearPlayTimer();
    if (options.isQuit) {
        SetLevelStopTracking(ResultType::Quit);
        return;
    }
    const bool hasCause = _lastLoseType == ELoseBy::OutOfMove || _lastLoseType == ELoseBy::Retry;
    DataBucket::Instance().LevelEnd(ResultType::Lose, hasCause ? _lastLoseType : ELoseBy::TimeUp);
    if (options.isLoseEnergy)
        SpendEnergy();
}

void GameManager::SetLevelStopTracking(ResultType resultType, ELoseBy loseBy, bool useLastLoseType) {
    const GameStateManager* states = ResolveGameStateManager();
    LogInfo("[GameManager] SetLevelStopTracking resultType={}, loseBy={}, useLastLoseType={}, currentState={}",
            EnumName(resultType), EnumName(loseBy), BoolText(useLastLoseType),
            states ? EnumName(states->CurrentState()) : "<NoGameStateManager>");
    // A lost level has been recorded already.
    if (!states || (resultType == ResultType::Quit && states->CurrentState() == GameStateEnum::Lose))
        return;

    ClearPlayTimer();
    UserDataBucketInfo& counters = UserDataBucketInfo::Instance();
    counters.UpdateWinStreak(false);
    DataBucket::Instance().UpdateWinStreak();
    DataBucket::Instance().LevelEnd(resultType, useLastLoseType ? _lastLoseType : loseBy);
    counters.SetInGameSession(false);
}

} // namespace peelbox
