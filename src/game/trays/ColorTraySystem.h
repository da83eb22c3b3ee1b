#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/content/MaterialMappings.h"
#include "game/feedback/sound/SoundHandle.h"
#include "game/trays/ColorTray.h"
#include "game/trays/TapeReservation.h"
#include "game/trays/rules/TrayColors.h"

namespace engine {
class ClipPlayer;
}

namespace peelbox {

class GameManager;
class ListVFXController;
class QueueSlot;
class TapeManager;
class TrayCamera;

/// Owns the row of trays, the queue, and the temporary trays that the broom parks off screen.
///
/// A tape reserves room at the tap, is routed and counted when its roll ends, and then flies. Its landing may complete
/// a tray, whose successor draws queued tapes on. Once all that has come to rest, the free slots are reported to the
/// level, which is lost when there are none.
class ColorTraySystem : public engine::Component {
public:
    using Tray = std::shared_ptr<ColorTray>;

    static constexpr int MaxActiveTrays = 4;
    static constexpr int MaxQueueSlots = 7;
    static constexpr int InitialUnlockedTrays = 2;

    // A level's start and end.

    /// Lays out the trays and the queue for the level model that has just been placed.
    void InitQueueAndTray();
    /// Ends every flight, booster and report and empties the tray area, so that nothing of this level reaches the next.
    void AbandonLevel();
    bool IsInited() const { return _isInited; }
    void ShowContainer(bool isShow);
    bool IsShowedAnimGift() const { return _isShowedAnimGift; }
    void SetShowedAnimGift(bool isShowed) { _isShowedAnimGift = isShowed; }
    /// Counts one more tray for a level that is stuck short of its last: once, and not after the gift has started.
    void WinImmediately();

    // What it holds.

    /// Left to right. A completed tray that nothing replaced stays in the list, without a view.
    const std::vector<Tray>& ActiveTrays() const { return _activeTrays; }
    const std::vector<Tray>& TemporaryTrays() const { return _temporaryTrays; }
    const std::vector<engine::Handle<QueueSlot>>& QueueSlots() const { return _queueSlots; }
    int ActiveTrayCount() const { return static_cast<int>(_activeTrays.size()); }
    int TemporaryTrayCount() const { return static_cast<int>(_temporaryTrays.size()); }
    bool HasTemporaryTrays() const { return !_temporaryTrays.empty(); }
    int CompletedTrayCount() const { return _completedTrayCount; }
    /// Slots that hold a tape.
    int CurrentQueueCount() const;
    int GetAvailableQueueSlotCount() const;
    int GetUnlockedQueueSlotCount() const;
    /// Tapes that the broom has lifted and not yet put anywhere.
    int SweptTapeCount() const { return static_cast<int>(_sweptTapes.size()); }
    /// Of the trays in the row that have room.
    std::vector<TapeColorName> GetColorsInTray() const;
    /// One for each queued tape, in slot order.
    std::vector<TapeColorName> GetColorInQueue() const;
    /// The trays of each colour that are still to come.
    const PerColor& CalculateAvailableTraysPerColor() const { return _colorCounts; }
    /// Every colour that is still to be routed or on the model, in ascending order.
    std::vector<TapeColorName> GetFallbackTrayColors() const;

    // A tape's road.

    /// The gate for taps and boosters: a usable slot is free.
    bool CanUseUI() const;
    /// There is room for such a tape besides all that is reserved.
    bool CanReceiveTape(TapeColorName color) const;
    /// For a tape about to be peeled or cut; empty when there is no room, and the tape must then stay on the model.
    TapeReservation ReserveRoomFor(TapeColorName color);
    /// Books a finished roll into the best tray or else the first free slot, and counts it as completed. Null when
    /// nothing takes it, which a reservation released just before rules out.
    TapeVisual* TryReceiveTapeAndSetWaiting(engine::Node& roll, TapeColorName color);
    /// The same into one tray; null when that does not accept it.
    TapeVisual* TryPushTapeIntoTray(engine::Node& roll, TapeColorName color, const Tray& targetTray);
    /// Starts a booked tape's flight.
    void ReceiveTape(TapeVisual& tape);
    /// Moves queued tapes on to the trays that take them.
    void ProcessWaitingQueue();
    void LoopCheckQueue() { ProcessWaitingQueue(); }
    void CheckLastTray() { ProcessWaitingQueue(); }
    void DelayAndCheckLastTray() { ProcessWaitingQueue(); }
    /// Starts the wait for the queue report anew.
    void NotifyQueueChanged();
    /// Drops the report that is waiting.
    void StopLoopCheckQueue() { _queueReport.Stop(); }

    int AmountPeelingTapeIntoTray() const { return _reservations->peelingIntoTray; }
    int AmountPeelingTapeIntoQueue() const { return _reservations->peelingIntoQueue; }
    bool IsQueueWaitingTape() const;
    bool IsTrayWaitingTape() const;
    bool IsTrayPlayingAnim() const;
    /// Any of the five above: a tape peels or flies, or a tray drops in or closes.
    bool IsBusy() const;

    // Unlocking.

    /// A temporary tray waits, or a colour can still get a tray.
    bool CanUnlockNewTray();
    bool CanAllocateNewTray() { return !GetListTrayMoreThan0().empty(); }
    /// The colour that an unlocked tray would get now. Without one an unlock fails, and must not be sold.
    std::optional<TapeColorName> FindColorWithMinSP();
    TrayVisual* GetFirstLockedTray() const;
    /// Of the last place that was opened with a new tray in this level.
    std::optional<TapeColorName> LastSpawnedTrayColor() const { return _lastSpawnedTrayColor; }
    /// False when the place stays locked. With `isUnlockByAds`, true means that the video was asked for.
    bool TryUnlockTrayByTouch(TrayVisual* trayVisual, bool isUnlockByAds = false);
    /// Opens the first locked place, for a revive or a store item.
    void TryUnlockTrayOnRevive(bool isFromAds = false, bool isFromPurchase = false);
    /// Shows and unlocks a slot without a hammer; false when there is no such slot.
    bool UnlockQueueSlot(int index);
    bool UnlockFirstLockedQueueSlot();

    // Boosters. Each publishes `EvLockBoosterByGrayState` with false when its effect ends.

    bool IsPlayingBoosterAnim() const { return _isPlayingBoosterAnim; }
    bool CanUseBoosterHammer() const;
    /// Opens the first locked slot, and brings the next hidden one into view.
    void UseBoosterHammer();
    bool CanUseBoosterBroom() const;
    /// Sweeps the queue. Neither the sweep nor `completedAct` runs when there is nothing to sweep.
    void UseBoosterBroom(engine::Action completedAct = {});
    bool CanUseBoosterScissors() const { return FindScissorsTarget() != nullptr; }
    /// Fills the emptiest tray straight off the model. False, with a toast, when no tray is ready for that.
    bool UseBoosterScissors();

    /// For a view that has left the row.
    void BackToTrayPool(TrayVisual& visual);
    /// Takes a node out of sight and out of its parent now, although it is freed only at the frame's end.
    void LocalDestroyGO(engine::Node& node);

private:
    void OnWake() override;
    void OnDisable() override;

    // ColorTraySystem.cpp: set-up and the pool of views.
    static TapeManager* ResolveTapeManager();
    static GameManager* ResolveGameManager();
    engine::Routine WaitForTapeManagerAndInitialize();
    void InitializeSystem(TapeManager& tapeManager);
    void CountColors(TapeManager& tapeManager);
    void InitializeQueueSlots();
    void InitializeActiveTrays();
    void ClearActiveTray();
    void ClearTemporaryTrayVisuals();
    void ClearAllVisuals();
    /// Off screen without an index.
    engine::Vec3 TrayPosition(std::optional<int> positionIndex) const;
    /// Gives the tray a view, and uses up one tray of its colour.
    void SpawnTrayVisual(const Tray& tray, std::optional<int> positionIndex, bool playSpawnAnim);
    TrayVisual& GetTrayFromPool();
    void BackToTrayPool(const ColorTray& tray);
    engine::Asset<engine::Material> GetMaterialForColor(TapeColorName color) const;

    // ColorTraySystemRouting.cpp: flights and the queue report.
    std::vector<TrayState> TrayStates() const;
    std::optional<TapePlace> FindRoom(TapeColorName color) const;
    QueueSlot* FindAvailableQueueSlot() const;
    TapeVisual& PrepareTape(engine::Node& roll, TapeColorName color) const;
    TapeVisual& SpawnTapeVisualIntoTray(engine::Node& roll, TapeColorName color, const Tray& tray) const;
    TapeVisual& SpawnTapeVisualIntoQueue(engine::Node& roll, TapeColorName color, QueueSlot& slot) const;
    void CountRoutedTape(TapeColorName color);
    void AddTapeToTray(TapeVisual& tape);
    void AddTapeToQueue(TapeVisual& tape);
    void MoveTapeFromQueueToTray(QueueSlot& slot, const Tray& tray);
    void SettleTapeInTray(const TapeVisual& tape, const Tray& tray);
    void SettleTapeInSlot(QueueSlot& slot);
    void ShareQueueColors() const;
    /// A booster at work counts too: it may yet free a slot, or win a level that would already have been lost.
    bool IsQuiet() const { return !IsBusy() && !_isPlayingBoosterAnim; }
    engine::Routine WaitToNotifyQueueChanged();
    void ReportQueue();

    // ColorTraySystemRow.cpp: completion and refill.
    /// Counts a tray here too. It may win the level before it returns.
    void CallGameManagerCompleteTray();
    void OnTrayFull(const Tray& completedTray);
    void RemoveCompletedTray(int index);
    void AddNextTray(int index);
    void AddTrayOfColor(TapeColorName color, int index);
    void AddTemporaryTrayToActive(const Tray& tempTray, int index);
    void SpawnNewTrayWithColor(TapeColorName color, int index);
    void DropTrayIn(int index);
    void SetNewPosXForTrays();
    std::string DescribeTrayLists() const;

    // ColorTraySystemColors.cpp: what the colour rules are asked with.
    std::optional<TapeColorName> GetColorForNewTrayExcluding(std::span<const TapeColorName> excludeColors);
    std::optional<TapeColorName> GetColorFromTempTray() const;
    /// The colours on the model or in the queue that may still get a tray. Brings the cost table up to date.
    std::vector<TapeColorName> GetListTrayMoreThan0();
    std::vector<TrayColorCost> GetColorSPDataList() const;
    static std::optional<LevelProgress> GetTargetLevelProgress();
    bool CanAllocateNewTrayForColor(TapeColorName color) const { return _colorCounts[color] > 0; }
    /// Each once, in slot order.
    std::vector<TapeColorName> GetQueuedTapeColors() const;
    std::vector<TapeColorName> TemporaryTrayColors() const;
    void RemoveColorsFromColorSP(TapeColorName color, int count);
    static std::string DescribeCosts();

    // ColorTraySystemUnlocking.cpp: locked places and temporary trays.
    void UnlockTray(int index, TapeColorName color);
    void ReplaceLockedTrayWithTemporary(const Tray& tempTray, int index);
    void UnlockTrayNormal(int index, TapeColorName color);
    void SpawnTemporaryTrayVisual(const Tray& tray) { SpawnTrayVisual(tray, std::nullopt, false); }
    void SortTemporaryTrays();
    Tray FindBestTemporaryTrayByColor(TapeColorName color) const;
    Tray FindTemporaryTrayWithEmptySlots(TapeColorName color) const;
    void CompleteTemporaryTrayFromBroom(const Tray& tempTray);
    /// Those of the colour that share the highest count, in list order. None is ever full.
    std::vector<Tray> FullestTemporaryTrays(TapeColorName color) const;

    // boosters/: one file for each.
    void StartBooster(engine::Routine effect);
    void FinishBooster(const engine::Action& completedAct = {});
    void CancelBooster();
    void PutBoosterPropsAway();
    QueueSlot* FindHammerTarget() const;
    engine::Routine PlayHammerAnimation(engine::Handle<QueueSlot> slot);
    void StrikeSlot(QueueSlot& slot);
    void ShowHiddenQueueSlot(QueueSlot& hiddenSlot);
    engine::Routine UseBoosterBroomCorou(engine::Action completedAct);
    engine::Routine PlayBroomAnim();
    void HideBroom();
    void SweepSlot(QueueSlot& slot);
    std::vector<TapeVisual*> TakeSweptTapes(TapeColorName color);
    void ProcessBroomTapesForColorNew(TapeColorName color, std::span<TapeVisual* const> tapes);
    /// Gives back the tapes that are left over.
    std::span<TapeVisual* const> FillTemporaryTrays(TapeColorName color, std::span<TapeVisual* const> tapes);
    void CompleteTripleFromBroom(TapeColorName color, std::span<TapeVisual* const> triple);
    void ReturnTapeToQueue(TapeVisual& tape);
    Tray FindScissorsTarget() const;
    void PlayScissorsAnim(const Tray& target, TapeColorName color);
    engine::Routine PlayScissorsAnimCorou(Tray target, TapeColorName color, int cuts);
    void PutScissorsAway();

    engine::Asset<engine::Template> _trayPrefab;
    /// The parents of the views in the row, of idle views, and of what is about to be freed; made when not set.
    engine::Handle<engine::Node> _trayContainer;
    engine::Handle<engine::Node> _trayPool;
    engine::Handle<engine::Node> _destroyTrans;
    engine::Handle<TrayCamera> _trayCamera;
    /// Left to right.
    std::vector<engine::Handle<QueueSlot>> _queueSlots;
    engine::Handle<engine::ClipPlayer> _broomAnim;
    engine::Handle<engine::ClipPlayer> _scissorsAnim;
    engine::Handle<ListVFXController> _broomVfx;
    engine::Handle<ListVFXController> _scissorsVfx;
    engine::Handle<ListVFXController> _scissorsStarVfx;
    std::vector<ColorMaterialMapping> _colorMaterials;
    float _queueSpacing = 0.7f;
    /// Seconds in which the queue makes way for a new slot, and in which that slot grows.
    float _queueMoveAnimDuration = 0.3f;
    float _queueScaleAnimDuration = 0.3f;
    int _initialUnlockedQueueSlots = 5;
    int _initialVisibleQueueSlots = 6;
    /// The lowest cost of a colour that an unlocked tray may take.
    int _minSPToUnlockTray = 0;
    /// Seconds in which the row re-centres.
    float _moveAnimDuration = 0.25f;
    /// A flight takes 1.45 times this, and one from the queue half as long.
    float _tapeFlyDuration = 0.35f;

    std::vector<Tray> _activeTrays;
    std::vector<Tray> _temporaryTrays;
    /// The colour of each tape that is not routed yet.
    std::vector<TapeColorName> _colorSP;
    /// The trays of each colour that are still to come.
    PerColor _colorCounts;
    /// The x of each place in the row.
    std::array<float, MaxActiveTrays> _trayLocalPositions{};
    std::shared_ptr<ReservationBook> _reservations = std::make_shared<ReservationBook>();
    /// Each keeps a slot promised, in case it has to go back.
    std::vector<engine::Handle<TapeVisual>> _sweptTapes;
    std::optional<TapeColorName> _lastSpawnedTrayColor;
    int _completedTrayCount = 0;
    int _currentVisibleQueueCount = 0;
    /// The views ever made, less the triples that the broom completed without one.
    int _amountTrayInPool = 0;
    bool _isInited = false;
    bool _isPlayingBoosterAnim = false;
    bool _isCalledWinComplete = false;
    bool _isShowedAnimGift = false;

    engine::RoutineHandle _delayedStart;
    engine::RoutineHandle _queueReport;
    engine::RoutineHandle _booster;
    /// The broom stays on show after its sweep is over.
    engine::RoutineHandle _broomShow;
    SoundHandle _scissorsSound;

    ENGINE_FIELDS(ColorTraySystem, Component, _trayPrefab, _trayContainer, _trayPool, _destroyTrans, _trayCamera,
                  _queueSlots, _broomAnim, _scissorsAnim, _broomVfx, _scissorsVfx, _scissorsStarVfx, _colorMaterials,
                  _queueSpacing, _queueMoveAnimDuration, _queueScaleAnimDuration, _initialUnlockedQueueSlots,
                  _initialVisibleQueueSlots, _minSPToUnlockTray, _moveAnimDuration, _tapeFlyDuration)
};

} // namespace peelbox
