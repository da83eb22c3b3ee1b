#pragma once

#include "engine/scene/Layer.h"
#include "game/framework/DelayedCalls.h"
#include "game/tape/PeelFeedback.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/rules/BlockingGraph.h"

#include <map>
#include <memory>

namespace engine {
class Camera;
}

namespace peelbox {

class CartonBatchRenderer;
class ColorTray;
class ColorTraySystem;
class GameManager;
class ObjectCartonView;
class TapeLayerManager;
class TapePeelRollAnimator;
class TapeReservation;
class TutGamePlayView;

/// The puzzle on one level model, at its root: it picks the tape under a press, peels it or shows that it is stuck,
/// hands the roll to the trays, keeps the colours' costs and lets bare cartons fall.
class TapeManager : public engine::Component {
public:
    /// Which end of a tape a press was nearer to.
    enum class HitEndBias { Unknown, NearStart, NearEnd };

    /// A carton part and the tapes that hold it on.
    struct ObjectTapeData {
        engine::Handle<engine::Node> obj;
        int layerEntryId = 0;
        bool visible = true;
        TapeList tapes;

        ENGINE_RECORD(ObjectTapeData, obj, layerEntryId, visible, tapes)
    };

    /// A colour's cost: how many tapes of other colours must go before a tray's worth of it can be had.
    struct ColorSPData {
        TapeColorName color = TapeColorName::Red;
        int sp = 0;
        /// The colour's cheapest tapes.
        TapeList sampleTapes;
        /// The tapes that `sp` counts, cheapest first.
        TapeList mergedBlockerTapes;
    };

    /// The model as plain data, with the component behind each of the graph's tapes.
    struct NumberedGraph {
        BlockingGraph graph;
        std::vector<TapeView*> views;

        TapeList Views(std::span<const int> indices) const;
    };

    /// The tape that a press chose, and the point where it was first hit.
    struct Pick {
        TapeView* tape = nullptr;
        engine::Vec3 point{0};
    };

    /// How the level is to be placed.
    const engine::Vec3& OffsetPosition() const { return _offsetPosition; }
    const engine::Vec3& OffsetRotation() const { return _offsetRotation; }
    float OffsetScale() const { return _offsetScale; }
    /// Shifts the model's centre until the part of that name has fallen.
    const engine::Vec3& OffsetExceptCenter() const { return _offsetExceptCenter; }
    const std::string& ExceptPartName() const { return _exceptPartName; }

    /// The tapes still on the model, with those being peeled.
    const TapeList& Tapes() const { return _tapes; }
    /// Lists every tape below the root, unless the model came with a list.
    void CollectTapesIfEmpty();
    int GetRemainingTapeCount() const;
    bool HasRemainingTapes() const { return GetRemainingTapeCount() > 0; }
    /// The parts that a tape still holds.
    const std::vector<ObjectTapeData>& Objects() const { return _objects; }
    /// Null unless the model has one.
    CartonBatchRenderer* CartonBatch() const;

    /// The tapes that a press at this point of the screen might choose, at random; it changes nothing.
    std::vector<Pick> FindCandidates(engine::Vec2 screenPosition) const;
    /// Commits the tape that the last press chose.
    void ChoosedTape();
    void CancelChoosingTape() { _choosingTape = nullptr; }

    /// Peeling, or showing that it is stuck.
    bool IsTapeAnimating(const TapeView* tape) const;
    /// The roll that the scissors made of it, or else the one that is on it now.
    engine::Node* GetRollForTape(const TapeView* tape) const;
    static engine::Vec3 GetTapeEndpoint(const TapeView* tape);
    /// A peel has reached the end of its tape; `roll` is null when it vanished on the way.
    void OnRollSuccessFromRoll(engine::Node* roll);
    void StopAllPeelFeedback() { _feedback.StopAll(); }
    /// Tries out a vibration pattern, given as two lists of numbers with commas between them.
    void SetTestVibrate(std::string_view times, std::string_view amplitudes);

    /// Works out every cost anew, and then which tapes are blocked.
    void RefreshAllSP();
    void RefreshBlockedStates();
    /// As of the last `RefreshAllSP`: one record for each colour on the model, cheapest first.
    const std::vector<ColorSPData>& ColorSP() const { return _colorSP; }
    int SpSampleCountPerColor() const { return _spSampleCountPerColor; }
    /// The colours waiting in the queue, which the next `RefreshAllSP` takes into account.
    void SetColorQueue(std::vector<TapeColorName> colors) { _listColorQueue = std::move(colors); }
    void UpdateColorQueue(std::vector<TapeColorName> colors);
    /// The model as it stands, with its tapes in the order of `Tapes`.
    NumberedGraph BuildGraph();

    /// Cuts off the cheapest idle tapes of a colour, blocked or not, and sends them to `targetTray` or else wherever
    /// there is room. A tape with nowhere to go stays. Returns how many were cut.
    int RemoveLowestSPTapes(TapeColorName color, int number, const std::shared_ptr<ColorTray>& targetTray = nullptr);

    /// Notes which parts lie on the view's part.
    void RegisterObjectOverlaps(const ObjectCartonView& view);
    /// For authoring: lists the tapes, and the parts that they hold, anew.
    void RebuildFromLayerManager(const TapeLayerManager& layerManager, bool includeInactive = true);

    /// Seconds are of real time.
    void StartDelayAction(float seconds, engine::Action act) { DelayRealTimeCall(this, seconds, std::move(act)); }
    void StartDelayAction(Frames frames, engine::Action act) { DelayCall(this, frames, std::move(act)); }

    // For the log: TapeManagerDumps.cpp.
    void DebugLogSelectedTapeSP() const;
    void DebugLogBlockedStates();
    /// For each of the parts: how many tapes hold it, and how many of those are not of `checkColor`.
    void DebugLogObjectList(const TapeView* tape, const PartList& parts, std::string_view label,
                            TapeColorName checkColor) const;
    static void OnTapeAnimEnd(const engine::Vec3& point);

private:
    struct PartOverlaps {
        engine::Handle<engine::Node> part;
        PartList partsOver;
    };

    /// What a tape holds on to while it moves.
    struct TapeAnimation {
        engine::Handle<TapeView> tape;
        /// Its room in a tray or the queue, from the tap to the hand-over.
        std::shared_ptr<TapeReservation> reservation;
        bool isStuck = false;
        /// What `EnableBlockerCollidersForStuck` made for it.
        PartList stuckColliders;
    };

    struct CutRoll {
        engine::Handle<TapeView> tape;
        engine::Handle<engine::Node> roll;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void CheckTapTouchController();
    static GameManager* ResolveGameManager();
    static ColorTraySystem* ResolveTraySystem();
    /// Null unless the first level is being taught.
    static TutGamePlayView* RunningTutorial();

    // Choosing a tape: TapeManagerPicking.cpp.
    void HandleScreenClick(engine::Vec2 screenPosition);
    void NewHandleScreenClick(engine::Vec2 screenPosition);
    void UpdateLastHitInfo(const Pick& pick);
    /// Only chooses it; the release decides.
    void TryPeel(TapeView& tape);
    bool PeelsFromEnd(const TapeView& tape) const;

    // Peeling it: TapeManagerPeeling.cpp.
    void DetachFromBatch(TapeView& tape);
    TapeAnimation& BeginAnimation(TapeView& tape);
    void OnTapeAnimFinished(const TapeView* tape);
    void AbandonAnimations();
    void Peel(TapeView& tape, TapeReservation reservation);
    /// For a model without a roll animator.
    engine::Routine PeelAnimatedCoroutine(engine::Handle<TapeView> tape, bool peelFromEnd);
    float CalculatePeelDuration(const TapeView& tape) const;
    void ReleaseReservation(const TapeView* tape);
    void OnRollSuccess(engine::Node* roll);
    void OnPeelComplete(TapeView* tape, bool peelFromEnd);
    void CutTape(TapeView& tape, const std::shared_ptr<ColorTray>& targetTray);
    void RemoveTapeAfterPeelSuccess(TapeView& tape);
    void CleanupPeeledTapeWithoutTransfer(TapeView& tape, bool disableVisuals);
    void PlayStuckAnim(TapeView& tape);
    void OnRollStuck(const TapeView* tape);
    float RollSpeed() const;

    // The graph and its costs: TapeManagerGraph.cpp.
    void PruneVanished();
    void RemoveTapeDataOnly(TapeView& tape);

    // Falling cartons: TapeManagerDrops.cpp.
    void RemoveTapeFromAllObjects(const TapeView& tape);
    void OnObjectRemove(engine::Node& part);
    bool IsObjectStillOverlapped(const engine::Node& part) const;
    void DropObjectInternal(engine::Node& part);
    void CascadePendingDrops();

    // authoring/TapeManagerAuthoring.cpp.
    void RebuildObjectTapeData(const TapeLayerManager& layerManager, bool includeInactive);

    engine::Vec3 _offsetPosition{0};
    /// Euler angles.
    engine::Vec3 _offsetRotation{0};
    engine::Vec3 _offsetExceptCenter{0};
    std::string _exceptPartName;
    float _offsetScale = 0;

    TapeList _tapes;
    std::vector<ObjectTapeData> _objects;
    std::vector<PartOverlaps> _objectOverlapMap;
    /// Bare parts that wait for those over them.
    PartList _pendingDropObjects;
    /// These have left the model's tree, and end with it all the same.
    PartList _droppedObjects;

    /// How many tapes of a colour its cost is for.
    int _spSampleCountPerColor = 1;
    std::vector<TapeColorName> _listColorQueue;
    std::vector<ColorSPData> _colorSP;
    /// As of the last `RefreshAllSP`: cheapest first, and then by name.
    std::map<TapeColorName, TapeList> _tapeSpByColor;

    bool _enableRuntimeClickPeel = false;
    /// The main camera unless set.
    engine::Handle<engine::Camera> _clickCamera;
    float _clickRayDistance = 0;
    /// Tapes, and whatever a tap must not pass through.
    engine::LayerMask _tapeClickMask;
    /// Chosen by a press, and waiting for its release.
    engine::Handle<TapeView> _choosingTape;
    engine::Handle<TapeView> _lastHitTape;
    HitEndBias _lastHitBias = HitEndBias::Unknown;

    float _peelUnitsPerSecond = 1;
    /// In seconds, and only for a peel without a roll.
    float _peelMinDuration = 0.2f;
    float _peelMaxDuration = 0.9f;
    engine::Handle<TapePeelRollAnimator> _peelAnimator;
    std::vector<TapeAnimation> _animatingTapes;
    std::vector<CutRoll> _choosedTapeRolls;
    PeelFeedback _feedback{*this};

    ENGINE_FIELDS(TapeManager, Component, _offsetPosition, _offsetRotation, _offsetExceptCenter, _exceptPartName,
                  _offsetScale, _tapes, _objects, _spSampleCountPerColor, _enableRuntimeClickPeel, _clickCamera,
                  _clickRayDistance, _tapeClickMask, _peelUnitsPerSecond, _peelMinDuration, _peelMaxDuration)
};

} // namespace peelbox
