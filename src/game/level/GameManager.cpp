/*
 * Holds the running level's state and stands between the scene and that state. Waking connects the
 * outcome and revive handlers; after that, reports from trays and tapes are passed to the level
 * state, and without one these calls do nothing. It also decides when play begins, keeps the time
 * played across replays and runs delayed actions.
 */
#include "game/level/GameManager.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "game/data/LevelFlags.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/framework/Events.h"
#include "game/level/GameStateManager.h"
#include "game/level/WinLoseController.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/camera/TouchControllerUI.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/TimerSystem.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(GameManager);

namespace {

// Runs on unscaled time, so slowed or stopped game time does not hold it up. At 0.02 s a frame, a
// wait of 0.05 s sums to 0.02, 0.04 and 0.06, and `act` runs on the third frame after the start.
Routine DelayActionAfterXSeconds(float seconds, Action act) {
    // The frame in which the wait begins counts.
    for (float waited = 0; waited < seconds;) {
        waited += Time().unscaledDelta;
        co_await NextFrame();
    }
    if (act)
        act();
}

// With no frames to wait, `act` runs without suspending.
Routine DelayActionAfterXFrame(int frames, Action act) {
    for (int frame = 0; frame < frames; ++frame)
        co_await EndOfFrame();
    if (act)
        act();
}

} // namespace

void GameManager::OnWake() {
    Singleton::OnWake();
    LogInfo("[GameManager] object={}, active={}, HasInstance={}, InstanceIsSelf={}", Name(),
            BoolText(GetNode().IsActiveInScene()), BoolText(HasInstance()), BoolText(IsInstance()));
    GetColorTraySystem();
    // The fallback search also finds a state manager that is inactive or has not registered itself
    // yet, so connecting the handlers does not depend on which of the two wakes first.
    if (GameStateManager* states = ResolveGameStateManager()) {
        states->OnGameWin().Connect(this, &GameManager::HandleGameWin);
        states->OnGameLose().Connect(this, &GameManager::HandleGameLose);
        states->OnReviveClearQueues().Connect(this, &GameManager::ReviveClearQueues);
        states->OnReviveAddTimes().Connect(this, &GameManager::ReviveAddTimes);
    }
    Bus().Subscribe(this, &GameManager::OnSceneLoadFailed);
}

TapeManager* GameManager::GetTapeManager() const {
    // Searched for at each call, so the result follows the level instance when that is replaced.
    return _levelInstance ? _levelInstance->FindInChildren<TapeManager>(Inactive::Include) : nullptr;
}

ColorTraySystem* GameManager::GetColorTraySystem() {
    if (!_colorTraySystem)
        _colorTraySystem = FindInScene<ColorTraySystem>(Inactive::Include);
    return _colorTraySystem;
}

CustomTouchController* GameManager::GetCustomTouchController() const {
    return _levelContainer ? _levelContainer->Get<CustomTouchController>() : nullptr;
}

GameStateManager* GameManager::ResolveGameStateManager() {
    if (GameStateManager* states = GameStateManager::TryGetInstance())
        return states;
    auto* found = FindInScene<GameStateManager>(Inactive::Include);
    if (found)
        LogInfo("[GameManager.ResolveGameStateManager] Fallback resolved GameStateManager: {}", found->Name());
    return found;
}

void GameManager::SetQueueAmount(int amount) {
    if (_levelState)
        _levelState->SetQueueAmount(amount);
}

void GameManager::SetTotalQueueAmount(int totalAmount) {
    if (_levelState)
        _levelState->SetTotalQueueAmount(totalAmount);
}

void GameManager::CompleteTray() {
    if (!_levelState)
        return;
    // The count logged here leaves out the tray being added, which may win the level.
    LogInfo("[GameManager.CompleteTray] before {}", DescribeTrays());
    _levelState->AddEntityReached();
}

void GameManager::AddCompletedTape() {
    if (!_levelState)
        return;
    _levelState->AddCompletedTape();
    LogInfo("[GameManager.AddCompletedTape] {}, {}", DescribeTapes(), DescribeTrays());
    // A booster can route a tape before the HUD has started play.
    if (_levelState->EntitiesReached() <= 0 && IsGameState(GameStateEnum::Preparing))
        GameStateManager::Instance().ChangeState(GameStateEnum::Playing);
}

void GameManager::OnOperateLevel() {
    if (_levelState)
        _levelState->OperateLevel();
}

void GameManager::OnArrowClicked() {
    GameStateManager* states = ResolveGameStateManager();
    // A completed tray means that play is under way, so the timer must not be set up again.
    if (!states || !_levelState || _levelState->EntitiesReached() > 0)
        return;
    // Each write is flushed, so the flag is stored only when it is not set yet.
    if (Store().GetInt(MiddleGameKey) == 0)
        StoreFlag(MiddleGameKey, true);
    _levelState->InitTimer();
    states->ChangeState(GameStateEnum::Playing);
}

float GameManager::GetTrayProgress() const {
    if (!_levelState || _levelState->TotalEntities() <= 0)
        return 0;
    // With 3 of 10 trays done, 7 are left and the result is 0.7; it falls to 0 as the last tray is
    // completed.
    const int left = _levelState->TotalEntities() - _levelState->EntitiesReached();
    return Clamp01(static_cast<float>(left) / static_cast<float>(_levelState->TotalEntities()));
}

// Callers must have checked that `_levelState` is set.
std::string GameManager::DescribeTrays() const {
    return fmt::format("EntitiesReached={}/{}", _levelState->EntitiesReached(), _levelState->TotalEntities());
}

std::string GameManager::DescribeTapes() const {
    return fmt::format("CompletedTapes={}/{}", _levelState->CompletedTapes(), _levelState->TotalTapes());
}

void GameManager::TrackingStartLevel(bool isReplay) {
    // The clearing must come first: on a replay it stores the time played, say 40 s, and the new
    // timer is then built from that stored value.
    ClearPlayTimer(/*resetPlayer=*/isReplay);
    _playTimer.emplace(UserDataBucketInfo::Instance().LevelPlayTime()).Start();
}

void GameManager::ClearPlayTimer(bool resetPlayer) {
    // Without a timer nothing is stored, so clearing twice keeps the saved time.
    if (_playTimer && resetPlayer)
        UserDataBucketInfo::Instance().SetLevelPlayTime(_playTimer->CurrentTime());
    _playTimer.reset();
}

void GameManager::PausePlayTimer() {
    if (_playTimer)
        _playTimer->Pause();
}

float GameManager::GetPlayTime() const {
    return _playTimer ? _playTimer->CurrentTime() : 0;
}

void GameManager::StoreFlag(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
    Store().Flush();
}

RoutineHandle GameManager::StartDelayAction(float seconds, Action act) {
    return StartRoutine(DelayActionAfterXSeconds(seconds, std::move(act)));
}

RoutineHandle GameManager::StartDelayAction(Frames frames, Action act) {
    return StartRoutine(DelayActionAfterXFrame(frames.count, std::move(act)));
}

} // namespace peelbox
