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

engine::Quat RollOrientation(const engine::Vec3& eulerOffset) {
    const bool isGiven = engine::LengthSquared(eulerOffset) > 1e-6f;
    return isGiven ? engine::FromEuler(eulerOffset) : engine::LookRotation(-engine::Forward, engine::Right);
}

void ReadScaleIn(const engine::Node& roll, RollRun::Shape& shape) {
    const DataManager* data = DataManager::TryGetInstance();
    if (const GameConfig* config = data ? data->GetGameConfig() : nullptr) {
        shape.startScale = engine::Clamp01(config->startScaleRoll);
        shape.scaleInSeconds = config->timeScaleRoll;
    } else if (const auto* color = roll.FindInChildren<TapeRollColor>(engine::Inactive::Include)) {
        shape.scaleInSeconds = color->RollScaleInDuration();
    }
}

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
    if (const std::optional<RollRun> run = BeginRun(tape, options.peelFromEnd, "Peel", options.ownerManager))
        Track(tape, *run, CoPlay(*run, std::move(options)));
    else if (options.onCancel)
        options.onCancel();
}

void TapePeelRollAnimator::Stop(const TapeView& tape) {
    const auto found = std::ranges::find(_running, tape.Key(), [](const Running& entry) { return entry.tape.Key(); });
    if (found == _running.end())
        return;
    const Running stopped = *found;
    _running.erase(found);
    stopped.routine.Stop();
    if (stopped.roll)
        stopped.roll->Destroy();
}

engine::Node* TapePeelRollAnimator::GetRollForTape(const TapeView* tape) const {
    const auto found = std::ranges::find_if(_running, [&](const Running& entry) { return tape && entry.tape == tape; });
    return found == _running.end() ? nullptr : found->roll.Get();
}

engine::Node* TapePeelRollAnimator::SpawnRollAtPosition(TapeView& tape, const engine::Vec3& worldPosition,
                                                        TapeManager* ownerManager) {
    engine::Node* roll = CreateRoll(tape, "Instant", ownerManager);
    if (roll)
        roll->SetPosition(worldPosition);
    return roll;
}

engine::Node* TapePeelRollAnimator::CreateRoll(TapeView& tape, const char* kind, TapeManager* ownerManager) const {
    const std::string_view path = _rollResourcePath.empty() ? DefaultRollResourcePath : _rollResourcePath;
    const auto source = engine::Resources().Load<engine::Template>(path);
    if (!source)
        return nullptr;

    engine::Node& roll = source->Instantiate();
    roll.SetName(std::string("TapeRoll_") + kind + "_" + tape.Name());
    roll.SetLayerRecursively(engine::LayerNamed("TapeRoll"));

    const float measured = MeasureRollLocalYSize(roll);
    if (const float width = measured > NegligibleLength ? measured : _rollBaseLocalYSize; width > NegligibleLength)
        roll.SetLocalScale(roll.LocalScale() * engine::Vec3(1, tape.TapeWidth() / width, 1));
    if (auto* color = roll.FindInChildren<TapeRollColor>(engine::Inactive::Include)) {
        color->SetTape(tape, GetRollRenderer(roll));
        color->SetOwner(ownerManager);
    }
    return &roll;
}

std::optional<RollRun> TapePeelRollAnimator::BeginRun(TapeView& tape, bool peelFromEnd, const char* kind,
                                                      TapeManager* ownerManager) {
    Stop(tape);
    std::vector<PeelWaypoint> path = ResolveWaypoints(tape, peelFromEnd);
    engine::Node* roll = PathLength(path) > NegligibleLength ? CreateRoll(tape, kind, ownerManager) : nullptr;
    if (!roll)
        return std::nullopt;

    RollRun::Shape shape{.diameter = _rollDiameter, .orientation = RollOrientation(_rollRotationEulerOffset)};
    ReadScaleIn(*roll, shape);
    return RollRun(tape, *roll, std::move(path), ClipsFromEnd(peelFromEnd), shape);
}

void TapePeelRollAnimator::Track(TapeView& tape, const RollRun& run, engine::Routine routine) {
    const engine::RoutineHandle started = StartRoutine(std::move(routine));
    if (started.IsRunning())
        _running.push_back({&tape, run.Roll(), started});
}

engine::Node* TapePeelRollAnimator::EndRun(const RollRun& run, bool retainRoll) {
    std::erase_if(_running, [&](const Running& entry) { return entry.roll.Key() == run.Roll().Key(); });
    engine::Node* roll = run.Roll();
    if (roll && retainRoll) {
        roll->SetParent(nullptr);
        return roll;
    }
    if (roll)
        roll->Destroy();
    return nullptr;
}

engine::Routine TapePeelRollAnimator::CoPlay(RollRun run, PeelOptions options) {
    float speed = std::max(options.rollSpeed, RollRun::MinSpeed);
    if (options.maxTimeRoll > 0)
        speed = std::max(speed, run.Length() / options.maxTimeRoll);
    while (run.StepForward(speed))
        co_await engine::NextFrame();

    run.SnapToEnd();
    const engine::Vec3 endPoint = run.Roll() ? run.Roll()->Position() : engine::Vec3(0);
    engine::Node* retained = EndRun(run, options.retainRoll);
    if (options.retainRoll)
        HandOver(retained, options);
    if (options.onComplete)
        options.onComplete(endPoint);
}

} // namespace peelbox
