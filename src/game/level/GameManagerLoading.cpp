/*
 * Builds a level and makes it playable in two stages. InitializeLevel runs the first at once:
 * LoadLevel clears the old level, instantiates and places the model and creates a new LevelState,
 * and BindControllers then hands that state to the win/lose controller and the timer. CompleteLoad
 * is the second, a routine that waits for the end of the frame before it sets up highlighting,
 * touch, trays and tutorial and starts the HUD animation. AbandonLevel stops a load or revive
 * still pending from the level before. The last methods work out scales from the screen and its
 * safe area.
 */
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/device/Display.h"
#include "engine/tween/Tween.h"
#include "game/data/content/LevelLoaderPrefab.h"
#include "game/data/profile/UserDataBucketInfo.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/level/LevelMusic.h"
#include "game/level/ScreenFit.h"
#include "game/level/WinLoseController.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/camera/TouchControllerUI.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/tutorial/TutGamePlayController.h"
#include "game/services/GameService.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/TimerSystem.h"

namespace peelbox {

using namespace engine;

namespace {

// Uses the manager's own list unless it is empty, and then counts the TapeView nodes below it,
// inactive ones included.
int CountTapes(const TapeManager& tapes) {
    if (!tapes.Tapes().empty())
        return Count(tapes.Tapes());
    const int count = Count(tapes.GetNode().FindAllInChildren<TapeView>(Inactive::Include));
    LogInfo("[GameManager.LoadLevel] Fallback totalTapes from hierarchy: {}", count);
    return count;
}

} // namespace

void GameManager::InitializeLevel(int levelNumber, bool isReplay) {
    LogInfo("[GameManager.InitializeLevel] level={}, isReplay={}, HasInstance={}, InstanceIsSelf={}", levelNumber,
            BoolText(isReplay), BoolText(HasInstance()), BoolText(IsInstance()));
    KeepMusicPlaying(MusicManagerOld::TryGetInstance());
    // A replay keeps the play time gathered so far and the play type it was given. On a fresh
    // start, Home stays only if the service still says that play began from home; once NextLevel
    // has cleared that, Home turns into WinNext.
    if (!isReplay) {
        UserDataBucketInfo::Instance().SetLevelPlayTime(0);
        if (!GameService::Instance().PlayFromHome() && _playType == EPlayType::Home)
            _playType = EPlayType::WinNext;
    }
    LoadLevel(levelNumber);
    ResetCamera();
    BindControllers();
    TrackingStartLevel(isReplay);
}

void GameManager::LoadLevel(int levelNumber) {
    AbandonLevel();
    Node* parent = ModelParent();
    _levelInstance = LevelLoaderPrefab::InstantiateLevel(levelNumber, parent);
    if (!_levelInstance) {
        LogError("[GameManager.LoadLevel] There is no model for level {}.", levelNumber);
        LeaveUnplayableLevel();
        return;
    }
    const TapeManager* tapes = GetTapeManager();
    if (!tapes) {
        LogWarning("[GameManager.LoadLevel] TapeManager not found on instantiated level.");
        LeaveUnplayableLevel();
        return;
    }

    if (parent) {
        // A tween still running on the parent would overwrite the scale set next, and PlaceModel
        // resets the parent's position and rotation but not its scale.
        KillTweens(parent);
        parent->SetLocalScale(1);
    }
    PlaceModel(*tapes);
    const int totalTapes = CountTapes(*tapes);
    _levelState =
        std::make_shared<LevelState>(levelNumber, LevelState::UnlimitedTime, totalTapes / TapesPerTray, totalTapes);
    Bus().Publish(EvUpdateNumberCompletedTapes(totalTapes, 0));
    _loadCompletion = StartRoutine(CompleteLoad());
}

// Clears the win flags so that the next level can be won, and stops the delayed work before the
// model goes, so that none of it runs against the level that follows. The stored instance is
// destroyed first, then whatever else hangs under the model parent.
void GameManager::AbandonLevel() {
    _isCalledWin = false;
    _isCalledHandleGameWin = false;
    _loadCompletion.Stop();
    _pendingRevive.Stop();
    StopRecheckStuckWin();
    if (_colorTraySystem)
        _colorTraySystem->AbandonLevel();
    if (_levelInstance)
        _levelInstance->Destroy();
    if (Node* parent = ModelParent())
        parent->DestroyChildren();
}

// Waits a frame because InitializeLevel carries on to BindControllers after LoadLevel returns;
// going home at once would unbind first and leave the handlers connected. The delay is kept in
// _loadCompletion, so AbandonLevel can cancel it.
void GameManager::LeaveUnplayableLevel() {
    // The HUD would never slide in, and it holds the only way out.
    _loadCompletion = StartDelayAction(Frames{1}, [this] { BackToHome(); });
}

Node* GameManager::ModelParent() const {
    return _levelContainer && _levelContainer->ChildCount() > 0 ? &_levelContainer->Child(0) : nullptr;
}

// LoadLevel and CompleteLoad both call this for the same model, so it sets absolute values: a
// second call does not add to the first.
void GameManager::PlaceModel(const TapeManager& tapes) {
    if (Node* parent = ModelParent()) {
        parent->SetLocalPosition(Vec3(0));
        parent->SetLocalRotation({});
    }
    _levelInstance->SetLocalPosition(tapes.OffsetPosition());
    _levelInstance->SetLocalEulerAngles(tapes.OffsetRotation());
    _levelInstance->SetLocalScale(GetMulScaleFollowSafeArea() * ModelScaleFactor(tapes.OffsetScale()));
}

Routine GameManager::CompleteLoad() {
    // By then the last level is gone.
    co_await EndOfFrame();
    const Handle<TapeManager> tapes = GetTapeManager();
    PlaceModel(*tapes);
    if (ModelPartHighlighter* highlighter = ResolveHighlighter())
        highlighter->SetNewModel(_levelInstance, tapes->OffsetExceptCenter(), tapes->ExceptPartName());
    if (CustomTouchController* touch = GetCustomTouchController()) {
        // A recentred model is off its own origin, and would swing out of view if it turned about that.
        touch->SetRotationTarget(ModelParent() ? ModelParent() : _levelInstance.Get());
        touch->Init();
    }
    if (_colorTraySystem)
        _colorTraySystem->InitQueueAndTray();
    if (TutGamePlayController* tutorial = TutGamePlayController::TryGetInstance())
        tutorial->Init();
    Bus().Publish(EvAnimStartGameUi{.isRun = true});
}

std::string GameManager::GetLevelName(int levelNumber, std::string_view swapLevelString) {
    return LevelLoaderPrefab::GetSwappedLevelName(levelNumber, swapLevelString);
}

void GameManager::BindControllers() {
    if (_winLoseController) {
        _winLoseController->Bind(_levelState);
        _winLoseController->OnWin().Connect(this, &GameManager::HandleWin);
        _winLoseController->OnLose().Connect(this, &GameManager::HandleLose);
    }
    if (_timerSystem)
        _timerSystem->Init(_levelState);
    _onLevelLoad.Emit();
}

void GameManager::UnbindControllers() {
    if (!_winLoseController)
        return;
    _winLoseController->Unbind();
    _winLoseController->OnWin().Disconnect(this);
    _winLoseController->OnLose().Disconnect(this);
}

ModelPartHighlighter* GameManager::ResolveHighlighter() const {
    const CustomTouchController* touch = GetCustomTouchController();
    return touch && touch->PartHighlighter() ? touch->PartHighlighter() : _modelPartHighlighter.Get();
}

// The action runs a frame later, so it owns its copy of the part name and looks up the highlighter
// then rather than now.
void GameManager::RecenterModel(std::string dropPartName) {
    if (!GetCustomTouchController())
        return;
    StartDelayAction(Frames{1}, [this, dropPartName = std::move(dropPartName)] {
        if (ModelPartHighlighter* highlighter = ResolveHighlighter()) {
            highlighter->CheckExceptPartDrop(dropPartName);
            highlighter->RecenterModel();
        }
    });
}

void GameManager::ResetCamera() {
    if (_touchController)
        _touchController->OnUndoButtonClicked();
}

Vec2 GameManager::UiSize() {
    return FitUiSize(ScreenSize());
}

// Counts only the safe part of the UI height: with a UI height of 2000 and a safe area of 1800 on
// a screen 2400 high, the share is 0.75 and FitModelScale gets 1500, along with the two size
// limits.
float GameManager::GetMulScaleFollowSafeArea() const {
    const float safeShare = GetDevices().display.SafeArea().Height() / ScreenSize().y;
    return FitModelScale(UiSize().y * safeShare, _minSizeModel, _maxSizeModel);
}

float GameManager::GetHighestYForTray() const {
    return TrayRowHeight(UiSize().y);
}

float GameManager::GetMulScale() const {
    return Tallness(UiSize());
}

float GameManager::GetMulGOFollowCamera() const {
    return _cameraOrthor ? _cameraOrthor->GetMulGOFollowCamera() : 1;
}

} // namespace peelbox
