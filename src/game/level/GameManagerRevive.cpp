/*
 * Brings a lost level back into play, by extra time or by clearing the queue, depending on how it
 * was lost. TryToReviveFromPopup chooses the way from _lastLoseType and goes through the state
 * manager, or shows the lose popup if neither way fits. ReviveAddTimes and ReviveClearQueues both
 * go through HandleRevive, which starts level tracking again and overwrites the cause.
 */
#include "game/data/DataManager.h"
#include "game/data/LevelFlags.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/services/analytics/SDKManager.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"

namespace peelbox {

using namespace engine;

namespace {

constexpr float SecondsBeforeDealRevives = 1.5f;

} // namespace

void GameManager::TryToReviveFromPopup(bool isFromAds, bool isFromPurchase) {
    GameStateManager* states = ResolveGameStateManager();
    if (!states)
        return;
    // Stored before the state call because ReviveAddTimes takes no argument and picks the amount
    // of time by this flag.
    _isReviveByAds = isFromAds;
    if (_lastLoseType == ELoseBy::TimeUp) {
        states->ReviveAddTimes();
    } else if (_lastLoseType == ELoseBy::OutOfMove && _colorTraySystem &&
               (_colorTraySystem->CanUseBoosterBroom() || _colorTraySystem->CanUnlockNewTray())) {
        states->ReviveClearQueues(isFromAds, isFromPurchase);
    } else {
        ShowLosePopup();
    }
}

void GameManager::TryToReviveFromSpecialDeal() {
    if (!IsGameState(GameStateEnum::Lose))
        return;
    // HandleGameLose keeps its delay for the revive popup in the same handle, so stopping it also
    // keeps a popup that is still waiting from opening.
    _pendingRevive.Stop();
    _pendingRevive = DelayCall(this, SecondsBeforeDealRevives, [this] {
        // The player may have revived in another way meanwhile, and must not be shown "Lose" for it.
        if (IsGameState(GameStateEnum::Lose))
            TryToReviveFromPopup(/*isFromAds=*/false, /*isFromPurchase=*/true);
    });
}

void GameManager::ReviveClearQueues(bool isFromAds, bool isFromPurchase) {
    HandleRevive(ELoseBy::Retry);
    OnRevive(isFromAds, isFromPurchase);
}

void GameManager::ReviveAddTimes() {
    HandleRevive(ELoseBy::TimeUp);
    const DataManager* data = DataManager::TryGetInstance();
    if (const GameConfig* config = data ? data->GetGameConfig() : nullptr; config && _levelState)
        _levelState->AddTime(_isReviveByAds ? config->timesAddInReviveByAds : config->timesAddInReviveByCoin);
    Bus().Publish(EvLockGamePlayUi{.isLock = false});
}

// The kind only names the event: on level 12, TimeUp sends revive_time_level_12 and anything else
// revive_heart_level_12. The stored cause becomes Retry, so until another loss is recorded
// TryToReviveFromPopup ends in the lose popup.
void GameManager::HandleRevive(ELoseBy kind) {
    TrackingStartLevel(/*isReplay=*/true);
    _lastLoseType = ELoseBy::Retry;
    SDKManager::AddTrackingEvent(fmt::format("revive_{}_level_{}", kind == ELoseBy::TimeUp ? "time" : "heart",
                                             UserLevelInfo::Instance().Level()));
}

void GameManager::OnRevive(bool isFromAds, bool isFromPurchase) {
    _isReviveByAds = isFromAds;
    _isLockedTouch = false;
    if (_levelState)
        _levelState->AddReviveTimes();
    StoreFlag(LoseGameKey, false);
    Bus().Publish(EvLockGamePlayUi{.isLock = false});

    if (_colorTraySystem && _colorTraySystem->CanUseBoosterBroom()) {
        _colorTraySystem->UseBoosterBroom(
            Guarded([this, isFromAds, isFromPurchase] { OpenTrayAfterRevive(isFromAds, isFromPurchase); }));
    }
}

void GameManager::OpenTrayAfterRevive(bool isFromAds, bool isFromPurchase) {
    if (UserLevelInfo::Instance().Level() <= 1)
        return;
    if (TapeManager* tapes = GetTapeManager()) {
        tapes->SetColorQueue(_colorTraySystem->GetColorInQueue());
        tapes->RefreshAllSP();
    }
    _colorTraySystem->TryUnlockTrayOnRevive(isFromAds, isFromPurchase);
    // HandleGameLose stopped this loop, so it is started again here, once the unlock has been
    // tried.
    _colorTraySystem->LoopCheckQueue();
}

} // namespace peelbox
