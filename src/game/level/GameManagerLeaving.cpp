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

    UnbindControllers();
    _playType = options.playType;
    Bus().Publish(EvReplayGame{.isReplay = true});
    InitializeLevel(UserLevelInfo::Instance().RealLevel(), /*isReplay=*/true);
    if (GameStateManager* states = ResolveGameStateManager())
        states->Init();
    UserInfo::Instance().ResetNumberUsedRestrictReward();
}

void GameManager::BackToHome(const HomeOptions& options) {
    if (_isLeaving || (options.endSession && IsGameState(GameStateEnum::Win)))
        return;
    _isLeaving = true;
    _pendingRevive.Stop();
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
