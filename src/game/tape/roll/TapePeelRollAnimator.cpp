/*
 * Creates rolls from a template, fits them to a tape and drives each along it in a routine of its
 * own. Play prepares a RollRun through BeginRun, and CoPlay steps it every frame, then hands the
 * roll over or destroys it. The list of running entries ties tape, roll and routine together: Stop
 * uses it to end a run early, and EndRun takes the entry out when a run finishes. A new run on a
 * tape first stops the earlier one, so a tape has one entry at most.
 */
#include "game/tape/roll/TapePeelRollAnimator.h"

#include "engine/assets/Registration.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/DataManager.h"
#include "game/tape/TapeManager.h"
#include "game/tape/roll/RollPath.h"
#include "game/tape/roll/RollRun.h"
#include "game/tape/roll/TapeRollColor.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(TapePeelRollAnimator);

namespace {

constexpr std::string_view DefaultRollResourcePath = "Tape";

/// The roll's width along its axle; 0 when nothing of it is drawn.
float MeasureRollLocalYSize(const engine::Node& roll) {
    const engine::MeshRenderer* renderer = GetRollRenderer(roll);
    if (!renderer)
        return 0;
    return renderer->LocalBounds().Transformed(roll.WorldToLocal() * renderer->GetNode().LocalToWorld()).Size().y;
}

const GameConfig* FindGameConfig() {
    const DataManager* data = DataManager::TryGetInstance();
    return data ? data->GetGameConfig() : nullptr;
}

float GetStartScaleXZ() {
    const GameConfig* config = FindGameConfig();
    return config ? engine::Clamp01(config->startScaleRoll) : 1;
}

// The game's configuration comes first, then the roll's own colour component, even an inactive
// one. With neither, the roll does not take time to grow.
float GetScaleInDuration(const engine::Node& roll) {
    if (const GameConfig* config = FindGameConfig())
        return config->timeScaleRoll;
    const auto* color = roll.FindInChildren<TapeRollColor>(engine::Inactive::Include);
    return color ? color->RollScaleInDuration() : 0;
}

// Only one receiver is told. A vanished roll is reported to the owner even when there is a
// callback; the callback gets null only when there is no owner. The colour component's owner hears
// of it when no callback was given.
void HandOver(engine::Node* roll, const TapePeelRollAnimator::PeelOptions& options) {
    TapeRollColor* color = roll ? roll->Get<TapeRollColor>() : nullptr;
    if (!roll && options.ownerManager)
        options.ownerManager->OnRollSuccessFromRoll(nullptr);
    else if (options.onRollRetain)
        options.onRollRetain(roll);
    else if (color && color->HasOwner())
        color->NotifyPeelComplete();
}

} // namespace

void TapePeelRollAnimator::Play(TapeView& tape, PeelOptions options) {
    // BeginRun has already stopped the tape's earlier run, without calling that run's onCancel.
    // The routine gets its own copy of the run, since this one ends with the call.
    if (const std::optional<RollRun> run = BeginRun(tape, options.peelFromEnd, "Peel", options.ownerManager))
        Track(tape, *run, CoPlay(*run, std::move(options)));
    else if (options.onCancel)
        options.onCancel();
}

void TapePeelRollAnimator::Stop(const TapeView& tape, const engine::Action& onCancel) {
    for (const Running& entry : _routines) {
        if (entry.tape == &tape)
            entry.routine.Stop();
    }
    // The routine is stopped first, so that it cannot step a roll that is being destroyed. The
    // callback comes last, when the entry is gone, and may therefore start another run on the same
    // tape.
    Cleanup(tape);
    if (onCancel)
        onCancel();
}

void TapePeelRollAnimator::Cleanup(const TapeView& tape) {
    // The roll is found through the entry, so it has to be looked up before the entry is erased.
    if (engine::Node* roll = GetRollForTape(&tape))
        roll->Destroy();
    std::erase_if(_routines, [&](const Running& entry) { return entry.tape == &tape; });
}

// A null tape finds nothing, not even an entry whose own tape has vanished.
engine::Node* TapePeelRollAnimator::GetRollForTape(const TapeView* tape) const {
    const auto found =
        std::ranges::find_if(_routines, [&](const Running& entry) { return tape && entry.tape == tape; });
    return found == _routines.end() ? nullptr : found->roll.Get();
}

// This roll gets no entry in the list, so Stop will not find or destroy it.
engine::Node* TapePeelRollAnimator::SpawnRollAtPosition(TapeView& tape, const engine::Vec3& worldPosition,
                                                        TapeManager* ownerManager) {
    engine::Node* roll = CreateRoll(tape, "Instant", ownerManager);
    if (roll)
        roll->SetPosition(worldPosition);
    return roll;
}

std::string_view TapePeelRollAnimator::GetRollResourcePath() const {
    return _rollResourcePath.empty() ? DefaultRollResourcePath : _rollResourcePath;
}

engine::Quat TapePeelRollAnimator::GetRollRotationOffset() const {
    const bool isGiven = engine::LengthSquared(_rollRotationEulerOffset) > 1e-6f;
    // The default turns the roll's Y, its axle, to the waypoint's right and its +X to the
    // waypoint's up, the side on which RollRun expects the direction off the tape.
    return isGiven ? engine::FromEuler(_rollRotationEulerOffset)
                   : engine::LookRotation(-engine::Forward, engine::Right);
}

float TapePeelRollAnimator::ResolveRollBaseLocalYSize(const engine::Node& roll) const {
    const float measured = MeasureRollLocalYSize(roll);
    return measured > NegligibleLength ? measured : _rollBaseLocalYSize;
}

engine::Node* TapePeelRollAnimator::CreateRoll(TapeView& tape, const char* kind, TapeManager* ownerManager) const {
    const auto source = engine::Resources().Load<engine::Template>(GetRollResourcePath());
    if (!source)
        return nullptr;
    engine::Node& roll = source->Instantiate();
    roll.SetName(std::string("TapeRoll_") + kind + "_" + tape.Name());
    roll.SetLayerRecursively(engine::LayerNamed("TapeRoll"));
    SetupRollInstance(tape, roll, ownerManager);
    return &roll;
}

void TapePeelRollAnimator::SetupRollInstance(TapeView& tape, engine::Node& roll, TapeManager* ownerManager) const {
    // Only Y is stretched: a tape 0.6 wide and a roll measured at 0.3 double it, and the diameter
    // stays. This must be done before a RollRun is made, since that takes the present scale as the
    // full one. A width near zero leaves the scale alone instead of dividing by it.
    if (const float width = ResolveRollBaseLocalYSize(roll); width > NegligibleLength)
        roll.SetLocalScale(roll.LocalScale() * engine::Vec3(1, tape.TapeWidth() / width, 1));
    if (auto* color = roll.FindInChildren<TapeRollColor>(engine::Inactive::Include)) {
        color->ApplyRollVisuals(tape, GetRollRenderer(roll));
        color->SetOwner(ownerManager);
    }
}

std::optional<RollRun> TapePeelRollAnimator::BeginRun(TapeView& tape, bool peelFromEnd, const char* kind,
                                                      TapeManager* ownerManager) {
    Stop(tape);
    std::vector<PeelWaypoint> path = ResolveWaypoints(tape, peelFromEnd);
    // The length is checked before anything is created, because RollRun divides by it to show
    // progress. A path without length therefore leaves no stray roll behind.
    engine::Node* roll = PathLength(path) > NegligibleLength ? CreateRoll(tape, kind, ownerManager) : nullptr;
    if (!roll)
        return std::nullopt;

    const RollRun::Shape shape{.diameter = _rollDiameter,
                               .rotationOffset = GetRollRotationOffset(),
                               .startScale = GetStartScaleXZ(),
                               .scaleInSeconds = GetScaleInDuration(*roll)};
    // Making the run already parents the roll to the tape and sets the peel to 0, before the
    // routine takes its first step.
    return RollRun(tape, *roll, std::move(path), ClipsFromEnd(peelFromEnd), shape);
}

void TapePeelRollAnimator::Track(TapeView& tape, const RollRun& run, engine::Routine routine) {
    const engine::RoutineHandle started = StartRoutine(std::move(routine));
    // A routine that is already over when StartRoutine returns has been through EndRun. An entry
    // added now would not be taken out by it any more.
    if (started.IsRunning())
        _routines.push_back({&tape, run.Roll(), started});
}

engine::Node* TapePeelRollAnimator::EndRun(const RollRun& run, bool retainRoll) {
    // Every run has a roll of its own, so matching by roll takes out this run's entry and no
    // other. With the entry gone, a later Stop on the tape cannot destroy a roll that was
    // retained.
    std::erase_if(_routines, [&](const Running& entry) { return entry.roll.Key() == run.Roll().Key(); });
    engine::Node* roll = run.Roll();
    if (roll && retainRoll) {
        // A retained roll is taken off the tape, so that it no longer depends on what becomes of
        // it.
        roll->SetParent(nullptr);
        return roll;
    }
    if (roll)
        roll->Destroy();
    return nullptr;
}

engine::Routine TapePeelRollAnimator::CoPlay(RollRun run, PeelOptions options) {
    float speed = std::max(options.rollSpeed, RollRun::MinSpeed);
    // The time limit can only raise the speed. A path of 10 with a limit of 2 seconds needs 5 a
    // second, so a given speed of 3 becomes 5, while 8 stays 8.
    if (options.maxTimeRoll > 0)
        speed = std::max(speed, run.Length() / options.maxTimeRoll);
    // This also ends when the tape or the roll vanishes. The steps below run then too, so
    // onComplete is still called.
    while (run.StepForward(speed))
        co_await engine::NextFrame();

    run.SnapToEnd();
    // The point is read before EndRun, which may destroy the roll. If the roll is already gone,
    // the origin is reported.
    const engine::Vec3 endPoint = run.Roll() ? run.Roll()->Position() : engine::Vec3(0);
    engine::Node* retained = EndRun(run, options.retainRoll);
    if (options.retainRoll)
        HandOver(retained, options);
    if (options.onComplete)
        options.onComplete(endPoint);
}

} // namespace peelbox
