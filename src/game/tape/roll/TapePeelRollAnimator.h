#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace peelbox {

class RollRun;
class TapeManager;
class TapeView;

/// Rolls tapes up, beside the `TapeManager`: all the way for a peel, or to the first blocker and back for a stuck one.
/// A run that cannot start is cancelled before the call returns.
class TapePeelRollAnimator : public engine::Component {
public:
    /// Gets the finished roll, or null when it vanished.
    using RollReceiver = std::function<void(engine::Node*)>;

    struct PeelOptions {
        bool peelFromEnd = false;
        /// In the tape's units a second.
        float rollSpeed = 1;
        /// Speeds up a peel that would take longer; 0 for no limit.
        float maxTimeRoll = 0;
        /// Hands the roll to `onRollRetain`, or else to `ownerManager`, instead of destroying it.
        bool retainRoll = false;
        RollReceiver onRollRetain;
        engine::Handle<TapeManager> ownerManager;
        /// After the hand-over, with the point in the world where the roll ended.
        std::function<void(engine::Vec3)> onComplete;
        engine::Action onCancel;
    };

    struct StuckOptions {
        bool peelFromEnd = false;
        float rollSpeed = 1;
        /// Their colliders stop the roll, as the blockers' own do.
        std::vector<engine::Handle<engine::Node>> standIns;
        bool retainRoll = false;
        RollReceiver onRollRetain;
        /// At the turning point.
        engine::Action onStuck;
        engine::Action onStuckReturn;
        engine::Action onCancel;
    };

    void Play(TapeView& tape, PeelOptions options);
    void PlayStuck(TapeView& tape, StuckOptions options);
    /// Ends the tape's run, if it has one, and destroys its roll. The tape stays as it is, and no callback runs
    /// but the one given here.
    void Stop(const TapeView& tape, const engine::Action& onCancel = {});
    engine::Node* GetRollForTape(const TapeView* tape) const;

    /// A finished roll of the tape, which the caller owns; null when there is no template.
    engine::Node* SpawnRollAtPosition(TapeView& tape, const engine::Vec3& worldPosition, TapeManager* ownerManager);
    /// Whether the tape's mesh is to be clipped from its end when its roll starts at that end.
    bool ClipsFromEnd(bool peelFromEnd) const { return peelFromEnd != _invertPeelFromEndForShader; }
    /// Puts a part that a stuck roll has jolted back as it was.
    void EndPulse(const engine::Node& part);

private:
    struct Running {
        engine::Handle<TapeView> tape;
        engine::Handle<engine::Node> roll;
        engine::RoutineHandle routine;
    };

    struct Pulse {
        struct Child {
            engine::Handle<engine::Node> node;
            engine::Vec3 position;
            engine::Quat rotation;
            engine::Vec3 scale;
        };

        engine::Handle<engine::Node> part;
        engine::Vec3 restScale;
        /// Taken off the part meanwhile, so that they keep their size.
        std::vector<Child> children;
        engine::RoutineHandle routine;
    };

    std::string_view GetRollResourcePath() const;
    engine::Quat GetRollRotationOffset() const;
    float ResolveRollBaseLocalYSize(const engine::Node& roll) const;
    engine::Node* CreateRoll(TapeView& tape, const char* kind, TapeManager* ownerManager) const;
    /// Makes the roll as wide as the tape, and of its colour.
    void SetupRollInstance(TapeView& tape, engine::Node& roll, TapeManager* ownerManager) const;
    /// Forgets the tape's run, and destroys its roll.
    void Cleanup(const TapeView& tape);
    std::optional<RollRun> BeginRun(TapeView& tape, bool peelFromEnd, const char* kind, TapeManager* ownerManager);
    void Track(TapeView& tape, const RollRun& run, engine::Routine routine);
    /// Returns the roll when it is retained and still there.
    engine::Node* EndRun(const RollRun& run, bool retainRoll);
    engine::Routine CoPlay(RollRun run, PeelOptions options);

    // TapeRollStuck.cpp.
    engine::Routine CoPlayStuck(RollRun run, StuckOptions options);
    void StartStuckEffects(const RollRun& run, engine::Node* touched);
    void StartPulse(engine::Node& part);
    engine::Routine CoStuckScaleEffect(engine::Handle<engine::Node> part);

    std::string _rollResourcePath = "Tape";
    /// At full size, in the roll's own units.
    float _rollDiameter = 0.51f;
    /// The roll's width, for a template that cannot be measured.
    float _rollBaseLocalYSize = 1;
    /// Turns the roll from its waypoint; all zero lays its axle across the tape.
    engine::Vec3 _rollRotationEulerOffset{0};
    bool _invertPeelFromEndForShader = false;

    /// The speed of the way back, as a factor.
    float _stuckReverseSpeedMultiplier = 1;
    /// In the roll's own units.
    float _stuckRollTriggerRadius = 0.2f;
    /// Seconds of the flash, and of the touched part's pulse.
    float _timeEffectTapeStuck = 0.25f;
    float _timeScaleObjectStuck = 0.15f;
    /// The touched part's size at the low point of its pulse.
    float _scaleObjectFactor = 0.8f;

    std::vector<Running> _routines;
    std::vector<Pulse> _objectScaleCoroutines;

    ENGINE_FIELDS(TapePeelRollAnimator, Component, _rollResourcePath, _rollDiameter, _rollBaseLocalYSize,
                  _rollRotationEulerOffset, _invertPeelFromEndForShader, _stuckReverseSpeedMultiplier,
                  _stuckRollTriggerRadius, _timeEffectTapeStuck, _timeScaleObjectStuck, _scaleObjectFactor)
};

} // namespace peelbox
