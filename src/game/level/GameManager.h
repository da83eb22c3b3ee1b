#pragma once

#include "engine/scene/Timers.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/Singleton.h"
#include "game/services/analytics/AnalyticsTypes.h"

#include <memory>
#include <optional>

namespace engine {
class Camera;
}

namespace peelbox {

class CameraOrthographicController;
class ColorTraySystem;
class CustomTouchController;
class GameStateManager;
class IntroduceBoosterManager;
class LevelState;
class ModelPartHighlighter;
class SimpleNotify;
class TapeManager;
class TimerSystem;
class TouchControllerUI;
class WinLoseController;
struct EvSceneLoadFailed;

/// How a level was entered.
enum class EPlayType { Home, SettingReplay, LoseReplay, WinNext };

struct ReplayOptions {
    /// Only for the log.
    std::string description;
    EPlayType playType = EPlayType::LoseReplay;
    bool showInter = true;
    bool isLoseEnergy = true;
    bool trackLevelEnd = true;
};

struct HomeOptions {
    /// The level is given up; without this, the other two mean nothing.
    bool endSession = false;
    bool isLoseEnergy = true;
    /// It is recorded as quit, not as lost, and costs no energy.
    bool isQuit = false;
};

/// The level controller of the scene "Game": it loads a level, passes the trays' reports on to its counters, gates the
/// boosters, and leads from a win or a loss to whatever comes next.
class GameManager : public Singleton<GameManager> {
public:
    // What the scene holds. Each may be null.

    LevelState* GetLevelState() const { return _levelState.get(); }
    TapeManager* GetTapeManager() const;
    /// Looked for in the scene when none is set.
    ColorTraySystem* GetColorTraySystem();
    ModelPartHighlighter* GetModelPartHighlighter() const { return _modelPartHighlighter; }
    TimerSystem* GetTimerSystem() const { return _timerSystem; }
    /// Its first child is the model's parent.
    engine::Node* LevelContainer() const { return _levelContainer; }
    /// The one on the level container.
    CustomTouchController* GetCustomTouchController() const;
    /// The camera of the trays and the queue.
    engine::Camera* OverUICamera() const { return _overUICamera; }
    static GameStateManager* ResolveGameStateManager();
    /// The scene's `T`, for the types that this controller knows.
    template <class T>
    T* Get();

    // Loading.

    /// Replaces the level with the authored one of that number. The trays and the HUD follow at the frame's end.
    /// A level without a usable model leads back home, free of charge.
    void InitializeLevel(int levelNumber, bool isReplay = false);
    static std::string GetLevelName(int levelNumber, std::string_view swapLevelString = "");
    void BindControllers();
    void UnbindControllers();
    engine::Signal<>& OnLevelLoad() { return _onLevelLoad; }

    // The model and the screen.

    /// While set, touches on the model are ignored.
    bool IsLockedTouch() const { return _isLockedTouch; }
    void SetLockedTouch(bool isLocked) { _isLockedTouch = isLocked; }
    /// Called when a part has fallen.
    void RecenterModel(std::string dropPartName);
    /// Turns and zooms back to how the level began.
    void ResetCamera();
    /// The reference size at the screen's present aspect.
    static engine::Vec2 UiSize();
    float GetMulScaleFollowSafeArea() const;
    /// The tray row's height in the world.
    float GetHighestYForTray() const;
    float GetMulScale() const;
    /// The scale at which a thing looks as large as it does without zoom.
    float GetMulGOFollowCamera() const;

    // Counters. Without a level they do nothing.

    /// May lose the level.
    void SetQueueAmount(int amount);
    void SetTotalQueueAmount(int totalAmount);
    /// May win the level.
    void CompleteTray();
    void AddCompletedTape();
    void OnOperateLevel();
    /// Marks the level as begun, in the store too, and starts its countdown.
    void OnArrowClicked();
    /// The share of the trays that is *left*, from 0 to 1.
    float GetTrayProgress() const;
    /// Seconds spent on this level, replays and revives included; 0 once it is won or lost.
    float GetPlayTime() const;
    void PausePlayTimer();

    // Boosters. The callback runs as soon as the effect has started; a refused booster runs none.

    void UseBoosterHammer(const engine::Action& actionOnUseCompleted = {});
    void UseBoosterBroom(const engine::Action& actionOnUseCompleted = {},
                         const engine::Action& actionOnCantUseCompleted = {});
    void UserBoosterScissors(const engine::Action& actionOnUseCompleted = {});
    void OpenBuyHammerPopup();

    // Winning and losing.

    void HandleWin();
    void HandleLose(ELoseBy loseType);
    /// Wins a level whose tapes are all gone but whose trays fall short, once everything has come to rest. A level
    /// that is being left is not checked.
    void RecheckStuckWin();
    void StopRecheckStuckWin() { _recheckStuckWinCoroutine.Stop(); }
    void ForceWinFromAllTapesCleared();
    bool IsCalledWin() const { return _isCalledWin; }
    /// `Retry` after a revive.
    ELoseBy LastLoseType() const { return _lastLoseType; }

    // Going on.

    /// Revives in the way that answers the loss, or opens "Lose" when none would help.
    void TryToReviveFromPopup(bool isFromAds = false, bool isFromPurchase = false);
    void TryToReviveFromSpecialDeal();
    void ShowLosePopup();
    void NextLevel();
    /// Rebuilds the level in this scene. A level that is won is not replayed.
    void ReplayLevel(const ReplayOptions& options = {});
    /// A level that is won cannot be given up: `endSession` then does nothing at all.
    void BackToHome(const HomeOptions& options = {});
    /// Records the end of a level that was not won.
    void SetLevelStopTracking(ResultType resultType, ELoseBy loseBy = ELoseBy::Null, bool useLastLoseType = false);
    EPlayType PlayType() const { return _playType; }

    /// Runs `act` after unscaled seconds, or at once for none. It ends with the scene, but not with a replay.
    engine::RoutineHandle StartDelayAction(float seconds, engine::Action act);
    engine::RoutineHandle StartDelayAction(Frames frames, engine::Action act);

private:
    void OnWake() override;

    // GameManager.cpp
    std::string DescribeTrays() const;
    std::string DescribeTapes() const;
    void TrackingStartLevel(bool isReplay);
    /// With `resetPlayer`, the time played is stored, and the next timer goes on from it.
    void ClearPlayTimer(bool resetPlayer = true);
    static void StoreFlag(std::string_view key, bool value);

    // GameManagerLoading.cpp
    void LoadLevel(int levelNumber);
    void AbandonLevel();
    void LeaveUnplayableLevel();
    engine::Node* ModelParent() const;
    void PlaceModel(const TapeManager& tapes);
    engine::Routine CompleteLoad();
    ModelPartHighlighter* ResolveHighlighter() const;

    // GameManagerBoosters.cpp
    /// Null while boosters are refused.
    ColorTraySystem* TraysReadyForBooster();
    void CountBoosterUse(const engine::Action& actionOnUseCompleted);

    // GameManagerOutcome.cpp
    void RequestWinState();
    void RecordWin();
    void HandleGameWin();
    void ShowGiftLevelAnim(int level, engine::Action completedAct);
    engine::Routine RecheckStuckWinCorou();
    void HandleGameLose(ELoseBy loseType);
    void DropHighlight();

    // GameManagerRevive.cpp
    void ReviveClearQueues(bool isFromAds, bool isFromPurchase);
    void ReviveAddTimes();
    void HandleRevive(ELoseBy kind);
    void OnRevive(bool isFromAds, bool isFromPurchase);
    void OpenTrayAfterRevive(bool isFromAds, bool isFromPurchase);

    // GameManagerLeaving.cpp
    void StopPeelFeedback() const;
    /// Sets the level that is due up again in this scene.
    void RebuildLevel(EPlayType playType, bool isReplay);
    void OnSceneLoadFailed(const EvSceneLoadFailed& event);
    void EndSession(const HomeOptions& options);

    // GameManagerScreens.cpp
    /// `level` is the authored one that was won; the player's progress may have left it by now.
    static void OpenWinPopupOrFallback(int level);
    void OpenRevivePopup();
    void EndHeldPress() const;

    engine::Handle<WinLoseController> _winLoseController;
    engine::Handle<TimerSystem> _timerSystem;
    engine::Handle<engine::Node> _levelContainer;
    engine::Handle<ColorTraySystem> _colorTraySystem;
    engine::Handle<TouchControllerUI> _touchController;
    engine::Handle<ModelPartHighlighter> _modelPartHighlighter;
    engine::Handle<CameraOrthographicController> _cameraOrthor;
    engine::Handle<engine::Camera> _overUICamera;
    /// Bounds on the scale that the screen's shape gives a model.
    float _minSizeModel = 0;
    float _maxSizeModel = 1;

    engine::Handle<engine::Node> _levelInstance;
    std::shared_ptr<LevelState> _levelState;
    std::optional<engine::StopwatchTimer> _playTimer;
    EPlayType _playType = EPlayType::Home;
    ELoseBy _lastLoseType = ELoseBy::Null;
    bool _isCalledWin = false;
    bool _isCalledHandleGameWin = false;
    bool _isReviveByAds = false;
    bool _isLockedTouch = false;
    /// The level runs on while the screen fades to the home scene, but can no longer be won, lost or left again.
    bool _isLeaving = false;
    engine::Signal<> _onLevelLoad;

    /// These belong to one level, and end when it is replaced.
    engine::RoutineHandle _loadCompletion;
    engine::RoutineHandle _recheckStuckWinCoroutine;
    engine::RoutineHandle _pendingRevive;

    ENGINE_FIELDS(GameManager, Singleton<GameManager>, _winLoseController, _timerSystem, _levelContainer,
                  _colorTraySystem, _touchController, _modelPartHighlighter, _cameraOrthor, _overUICamera,
                  _minSizeModel, _maxSizeModel)
};

template <class T>
T* GameManager::Get() {
    if constexpr (std::same_as<T, GameManager>)
        return this;
    else if constexpr (std::same_as<T, ColorTraySystem>)
        return GetColorTraySystem();
    else if constexpr (std::same_as<T, ModelPartHighlighter>)
        return _modelPartHighlighter;
    else if constexpr (std::same_as<T, TouchControllerUI>)
        return _touchController;
    else if constexpr (std::same_as<T, TimerSystem>)
        return _timerSystem;
    else if constexpr (std::same_as<T, WinLoseController>)
        return _winLoseController;
    else if constexpr (std::same_as<T, SimpleNotify> || std::same_as<T, IntroduceBoosterManager>)
        return T::TryGetInstance();
    else
        return nullptr;
}

} // namespace peelbox
