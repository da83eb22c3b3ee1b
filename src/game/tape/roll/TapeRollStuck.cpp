/*
 * Plays a roll that sets out along its tape, runs into a blocker and rolls back to where it began.
 * PlayStuck starts the run, and CoPlayStuck steps it frame by frame, with the roll's
 * TapeRollStuckDetector probing after each step. At the turn it starts colour effects for the tape
 * and the roll, and a scale pulse for the part that was hit; these are routines of their own,
 * beside the way back. Pulses are kept in _objectScaleCoroutines, so that a second hit on a part
 * first undoes the earlier one.
 */
#include "engine/collision/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "game/data/content/TapeAssetProvider.h"
#include "game/tape/model/TapeView.h"
#include "game/tape/roll/RollRun.h"
#include "game/tape/roll/TapePeelRollAnimator.h"
#include "game/tape/roll/TapeRollColor.h"
#include "game/tape/roll/TapeRollStuckDetector.h"

#include <algorithm>

namespace peelbox {
namespace {

using engine::Color;
using engine::Lerp;

// Keeps the way back moving when the set multiplier is zero or negative: at speed 5 the roll then
// still returns at 0.5.
constexpr float MinReverseSpeedMultiplier = 0.1f;

/// Once a frame, hands `show` a number that rises from 0 to 1 and falls back.
engine::Routine ThereAndBack(float seconds, std::function<void(float)> show) {
    const float half = seconds / 2;
    for (const bool rising : {true, false}) {
        // With 1 second and frames of 0.2 the numbers are 0.4, 0.8, 1, then 0.6, 0.2, 0. Clamping
        // makes each half end exactly on its limit. A length of zero skips the loop, so nothing is
        // divided by zero and `show` is not called.
        for (float elapsed = 0; elapsed < half;) {
            elapsed += engine::Time().delta;
            const float t = engine::Clamp01(elapsed / half);
            show(rising ? t : 1 - t);
            co_await engine::NextFrame();
        }
    }
}

engine::Routine CoStuckColorEffectTape(engine::Handle<TapeView> tape, engine::Asset<ColorDataLibrarySO> colors,
                                       float seconds) {
    // Read once, before the blend, so that a tape whose blocked state changes meanwhile does not
    // jump to other colours halfway.
    const Color base = tape->IsBlocked() ? colors->disableBaseColor : colors->baseColor;
    const Color emission = tape->IsBlocked() ? colors->disableEmissionColor : colors->emissionColor;
    co_await ThereAndBack(seconds, [&](float t) {
        if (!tape)
            return;
        tape->SetStuckColors(Lerp(base, colors->baseColorTapeStuck, t),
                             Lerp(emission, colors->emissionColorTapeStuck, t));
        tape->ApplyMaterialPropertiesToRenderer();
    });
    if (tape) {
        tape->ClearStuckColors();
        tape->ApplyMaterialPropertiesToRenderer();
    }
}

engine::Routine CoStuckColorEffectRoll(engine::Handle<engine::MeshRenderer> renderer,
                                       engine::Asset<ColorDataLibrarySO> colors, float seconds) {
    co_await ThereAndBack(seconds, [&](float t) {
        if (!renderer)
            return;
        engine::PropertyBlock& block = renderer->Properties();
        block.SetColor("_Color", Lerp(colors->baseColor, colors->baseColorRollStuck, t));
        block.SetColor("_EmissionColor", Lerp(colors->emissionColor, colors->emissionColorRollStuck, t));
    });
}

} // namespace

void TapePeelRollAnimator::PlayStuck(TapeView& tape, StuckOptions options) {
    if (const std::optional<RollRun> run = BeginRun(tape, options.peelFromEnd, "Stuck", nullptr))
        Track(tape, *run, CoPlayStuck(*run, std::move(options)));
    else if (options.onCancel)
        options.onCancel();
}

engine::Routine TapePeelRollAnimator::CoPlayStuck(RollRun run, StuckOptions options) {
    const engine::Handle<TapeRollStuckDetector> detector = &run.Roll()->GetOrAdd<TapeRollStuckDetector>();
    detector->Init(*run.Tape(), _stuckRollTriggerRadius, options.standIns);

    const float speed = std::max(options.rollSpeed, RollRun::MinSpeed);
    // The check comes before the step, so the roll stays where it touched. The run can also end
    // with nothing touched; the roll still turns back then, but no part pulses.
    while (!(detector && detector->IsStuck()) && run.StepForward(speed)) {
        if (detector)
            detector->Probe();
        co_await engine::NextFrame();
    }

    if (options.onStuck)
        options.onStuck();
    const engine::Collider* touched = detector ? detector->StuckCollider() : nullptr;
    StartStuckEffects(run, touched ? &touched->GetNode() : nullptr);
    while (run.StepBack(speed * std::max(_stuckReverseSpeedMultiplier, MinReverseSpeedMultiplier)))
        co_await engine::NextFrame();

    run.SnapToStart();
    engine::Node* retained = EndRun(run, options.retainRoll);
    if (options.retainRoll && options.onRollRetain)
        options.onRollRetain(retained);
    if (options.onStuckReturn)
        options.onStuckReturn();
}

void TapePeelRollAnimator::StartStuckEffects(const RollRun& run, engine::Node* touched) {
    const engine::Asset<ColorDataLibrarySO> colors = TapeAssetProvider::ColorLibrary();
    if (!run.Tape() || !colors)
        return;
    StartRoutine(CoStuckColorEffectTape(run.Tape(), colors, _timeEffectTapeStuck));
    if (engine::MeshRenderer* renderer = run.Roll() ? GetRollRenderer(*run.Roll()) : nullptr)
        StartRoutine(CoStuckColorEffectRoll(renderer, colors, _timeEffectTapeStuck));
    if (touched && touched->GetLayer() == engine::LayerNamed("ModelParts"))
        StartPulse(*touched);
}

void TapePeelRollAnimator::StartPulse(engine::Node& part) {
    // A part destroyed during its pulse does not get to EndPulse, so its entry is dropped here.
    std::erase_if(_objectScaleCoroutines, [](const Pulse& pulse) { return !pulse.part; });
    // Has to come before the scale is read: a part caught at 1.1 on its way up would otherwise
    // take 1.1 for its rest scale.
    EndPulse(part);
    Pulse pulse{.part = &part, .restScale = part.LocalScale()};
    // The children move up to the part's parent so that they do not swell with it. Their local
    // poses are noted before the move, for EndPulse to put back.
    while (part.ChildCount() > 0) {
        engine::Node& child = part.Child(0);
        pulse.children.push_back({&child, child.LocalPosition(), child.LocalRotation(), child.LocalScale()});
        child.SetParent(part.Parent());
    }
    // The entry goes in before the routine starts, so that EndPulse finds it even if the routine
    // finishes at once. The entry is then gone, which is why back() is touched only while the
    // routine is running.
    _objectScaleCoroutines.push_back(std::move(pulse));
    if (const engine::RoutineHandle routine = StartRoutine(CoStuckScaleEffect(&part)); routine.IsRunning())
        _objectScaleCoroutines.back().routine = routine;
}

engine::Routine TapePeelRollAnimator::CoStuckScaleEffect(engine::Handle<engine::Node> part) {
    const engine::Vec3 restScale = part->LocalScale();
    co_await ThereAndBack(_timeScaleObjectStuck, [&](float t) {
        if (part)
            part->SetLocalScale(Lerp(restScale, restScale * _scaleObjectFactor, t));
    });
    if (part)
        EndPulse(*part);
}

void TapePeelRollAnimator::EndPulse(const engine::Node& part) {
    const auto found =
        std::ranges::find(_objectScaleCoroutines, part.Key(), [](const Pulse& pulse) { return pulse.part.Key(); });
    if (found == _objectScaleCoroutines.end())
        return;
    const Pulse pulse = std::move(*found);
    _objectScaleCoroutines.erase(found);

    pulse.routine.Stop();
    pulse.part->SetLocalScale(pulse.restScale);
    for (const auto& [node, position, rotation, scale] : pulse.children) {
        if (!node)
            continue;
        node->SetParent(pulse.part);
        // Local values count from the parent, so they are set after the child is back under the
        // part.
        node->SetLocalPosition(position);
        node->SetLocalRotation(rotation);
        node->SetLocalScale(scale);
    }
}

} // namespace peelbox
