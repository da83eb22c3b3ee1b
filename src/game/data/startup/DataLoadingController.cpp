/*
 * Runs the loading scene as a few cooperating routines. `Load` starts `FakeLoading`, which moves
 * the bar each frame, and then awaits `LoadDataAndBootstrap`. Success leads through `OnCompleted`
 * to `CompleteAndLoad`, which fills the bar and opens the next scene; an exception leads to
 * `AbortLoading` and the notice. The routines share `_elapsedTime` and `_targetProgress`, and
 * after `ResetProgress` the target can only rise.
 */
#include "game/data/startup/DataLoadingController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/device/KeyValueStore.h"
#include "engine/ui/input/Slider.h"
#include "game/data/DataManager.h"
#include "game/data/LevelFlags.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/data/startup/EntryScene.h"
#include "game/framework/Events.h"
#include "game/level/hud/GameController.h"
#include "game/screens/home/HomeController.h"
#include "game/services/GameService.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(DataLoadingController);

namespace {

/// The bar goes no further until the data is there.
constexpr float MostPretendedProgress = 0.9f;
constexpr float BootServicesShare = 0.7f;

void SetProfileLoading(bool isLoading) {
    if (UserInfo* profile = UserInfo::TryGetInstance())
        profile->SetDataLoading(isLoading);
}

/// Closing the application in a level that was lost or under way costs the energy that leaving it would have.
void ChargeForAbandonedLevel() {
    KeyValueStore& store = Store();
    // Either key is enough, and both together still cost a single point of energy.
    if (store.GetInt(LoseGameKey) != 1 && store.GetInt(MiddleGameKey) != 1)
        return;
    // Cleared first, so that they reach the disk with the charge and a crash cannot charge twice.
    store.SetInt(LoseGameKey, 0);
    store.SetInt(MiddleGameKey, 0);
    UserInfo* profile = UserInfo::TryGetInstance();
    // On level 1 the keys are cleared all the same, but no energy is taken.
    if (profile && UserLevelInfo::Instance().Level() > 1)
        profile->SetEnergy(profile->Energy() - 1);
    store.Flush();
}

void LoadNextScene() {
    // Comes before either scene is asked for, so that the next scene starts with the energy
    // already reduced.
    ChargeForAbandonedLevel();
    if (UserLevelInfo::Instance().Level() == 1) {
        GameService::Instance().PlayGameMode(GamePlayMode::Normal, 1);
        GameController::LoadScene();
    } else {
        HomeController::LoadScene();
    }
}

} // namespace

void DataLoadingController::LoadUncovered(const std::string& sceneName, Action onLoaded) {
    // A null load means that `onLoaded` is dropped and never runs; the error line is the only sign
    // of it.
    if (const std::shared_ptr<SceneLoad> load = Scenes().Load(sceneName))
        load->completed.Connect(nullptr, std::move(onLoaded));
    else
        LogError("There is no scene {}", sceneName);
}

void DataLoadingController::WarnOfMissingController(const std::type_info& type, std::string_view sceneName) {
    LogWarning("LoadSceneAndInit could not find controller {} in scene {}", TypeName(type), sceneName);
}

void DataLoadingController::OnWake() {
    SetupFramePacing();
    ResetProgress();
}

void DataLoadingController::OnStart() {
    // The scene after this one is the only one that it loads.
    Bus().Subscribe(this, &DataLoadingController::OnSceneLoadFailed);
    StartRoutine(Load());
}

Routine DataLoadingController::Load() {
    SetProfileLoading(true);
    // The handle is kept because `FakeLoading` loops without end: completion, failure and the
    // advert each stop it through this.
    _fakeLoadingCoroutine = StartRoutine(FakeLoading());
    try {
        // Awaited inside the `try`, so that what the data loading throws is caught here and turned
        // into the notice.
        co_await LoadDataAndBootstrap();
    } catch (const std::exception& failure) {
        LogError("Data loading failed: {}", failure.what());
        AbortLoading();
    }
}

Routine DataLoadingController::LoadDataAndBootstrap() {
    DataManager* data = DataManager::EnsureInstance();
    if (!data)
        throw std::runtime_error("DataLoadingController could not find DataManager.");
    data->LoadData();
    if (!data->IsDataLoaded())
        throw std::runtime_error("DataManager.LoadData completed but IsDataLoaded is false.");
    // `_elapsedTime` grows only while `FakeLoading` runs. With a minimum of 2 seconds and 0.5
    // counted so far, this waits another 1.5.
    if (_minLoadingTime > _elapsedTime)
        co_await Seconds(_minLoadingTime - _elapsedTime);
    OnCompleted();
}

void DataLoadingController::ResetProgress() {
    _elapsedTime = 0;
    _targetProgress = 0;
    if (_slider) {
        _slider->SetRange(0, 1);
        _slider->SetValueSilently(0);
    }
}

void DataLoadingController::OnCompleted() {
    SetProfileLoading(false);
    LogInfo("Bootstrap completed");
    // Stopped before `CompleteAndLoad` starts, or both routines would move the bar in the same
    // frame, each towards its own target.
    _fakeLoadingCoroutine.Stop();
    StartRoutine(CompleteAndLoad());
}

void DataLoadingController::AbortLoading() {
    SetProfileLoading(false);
    _fakeLoadingCoroutine.Stop();
    LogError("DataLoadingController aborted scene transition because data bootstrap did not complete.");
    ShowDamagedFiles();
}

void DataLoadingController::OnSceneLoadFailed(const EvSceneLoadFailed& /*event*/) {
    ShowDamagedFiles();
}

void DataLoadingController::ShowDamagedFiles() {
    _fakeLoadingCoroutine.Stop();
    if (_loadingLabel)
        _loadingLabel->SetActive(false);
    if (_damagedNotice)
        _damagedNotice->SetActive(true);
}

Routine DataLoadingController::FakeLoading() {
    while (true) {
        _elapsedTime += Time().delta;
        // With `_maxLoadingTime` at 3, 1.5 seconds give 0.5, and from 2.7 seconds on the value
        // stays at 0.9. The outer `max` keeps a higher target that `OnBootstrapProgressChanged`
        // has set.
        _targetProgress = std::max(_targetProgress, std::min(ElapsedShare(), MostPretendedProgress));
        MoveBarTowards(_targetProgress);
        co_await NextFrame();
    }
}

Routine DataLoadingController::CompleteAndLoad() {
    // With no slider this is passed over. The loop ends only if `_sliderSmoothSpeed` is above 0:
    // at speed 1, a bar at 0.9 needs about 0.1 seconds more.
    while (_slider && _slider->Value() < 1) {
        MoveBarTowards(1);
        co_await NextFrame();
    }
    // One more frame, so that the full bar can be seen before the scene changes.
    co_await NextFrame();
    LoadNextScene();
}

void DataLoadingController::OnBootstrapProgressChanged(float progress) {
    // The services fill up to 0.7 of the bar and the time up to 0.3. Progress 0.5 after 0.6 of 3
    // seconds gives 0.35 + 0.2 = 0.55. The bar itself moves only when `FakeLoading` next picks the
    // target up.
    const float reached = BootServicesShare * progress + std::min(ElapsedShare(), 1 - BootServicesShare);
    _targetProgress = std::max(_targetProgress, reached);
}

void DataLoadingController::MoveBarTowards(float target) {
    if (_slider)
        _slider->SetValue(MoveTowards(_slider->Value(), target, _sliderSmoothSpeed * Time().delta));
}

float DataLoadingController::ElapsedShare() const {
    // The floor of 0.1 avoids a division by zero when the field is 0. The result passes 1 once the
    // time is over, so callers cap it themselves.
    return _elapsedTime / std::max(_maxLoadingTime, 0.1f);
}

} // namespace peelbox
