/*
 * Carries a peeled roll to its place in a tray or in the queue. SetTargetTray and
 * SetTargetQueueSlot only note where it is bound; the Fly methods take the slot as an argument and
 * do the moving. Both flights go through Fly, which hangs the roll under the slot at once and then
 * tweens its local pose, so the roll follows a slot that moves. FlyToTrayImmediately reaches the
 * tray's end pose without a flight.
 */
#include "game/tape/roll/TapeVisual.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/NodeTweens.h"
#include "game/tape/roll/TapeRollColor.h"
#include "game/trays/ColorTray.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayVisual.h"

namespace peelbox {

ENGINE_COMPONENT(TapeVisual);

namespace {

constexpr float ScaleInTray = 0.82f;
constexpr engine::Vec3 RestInQueue{0, 0.106f, 0};

/// The shares of a flight's duration: the way to the intermediate point, and on from there.
constexpr float FirstPhaseShare = 0.6f;
constexpr float SecondPhaseShare = 0.4f;
/// Before it sets out, the roll turns upright and takes its size, in these shares of the first phase.
constexpr float TurnShare = 0.35f;
constexpr float ResizeShare = 0.75f;

} // namespace

void TapeVisual::OnWake() {
    engine::LogInfo("Tape_{}", Name());
    // These two exist whether or not a camera has named them.
    engine::LayerNamed(TrayLayerName);
    engine::LayerNamed(QueueLayerName);
}

void TapeVisual::OnDisable() {
    engine::KillTweens(&GetNode());
}

void TapeVisual::Setup(TapeColorName color) {
    _color = color;
    GetNode().SetName("Tape_" + std::string(engine::EnumName(color)));
    SetLayer(TrayLayerName);
}

void TapeVisual::SetLayer(std::string_view layerName) {
    // An unknown name leaves the roll on the layer it had.
    if (const std::optional<engine::Layer> layer = engine::FindLayer(layerName))
        GetNode().SetLayerRecursively(*layer);
    else
        engine::LogWarning("[TapeVisual] Layer \"{}\" không tồn tại!", layerName);
}

void TapeVisual::SetColorMaterial(engine::Asset<engine::Material> material) {
    engine::MeshRenderer* renderer = GetRollRenderer(GetNode());
    // A renderer without materials has no place for one and is left as it is.
    if (renderer && material && !renderer->Materials().empty())
        renderer->SetMaterial(std::move(material));
}

void TapeVisual::SetTargetTray(std::shared_ptr<ColorTray> tray) {
    // The queue slot is cleared before the checks below, so an early return cannot leave both
    // kinds of target set.
    _targetQueueSlot = nullptr;
    _targetTray = std::move(tray);
    if (!_targetTray || !_targetTray->Visual()) {
        engine::LogWarning("[TapeVisual] SetTargetTray: tray.Visual is null");
        return;
    }
    _targetTransform = _targetTray->Visual()->GetNextAvailableSlot();
    if (!_targetTransform)
        engine::LogWarning("[TapeVisual] SetTargetTray: No available slot in tray");
}

void TapeVisual::SetTargetQueueSlot(QueueSlot* slot) {
    _targetTray = nullptr;
    _targetQueueSlot = slot;
    _targetTransform = slot ? &slot->GetNode() : nullptr;
    // Happens even for a null slot, which otherwise just clears the target.
    SetLayer(QueueLayerName);
}

void TapeVisual::FlyToTray(engine::Node* slot, float duration, engine::Action onReachIntermediate,
                           engine::Action onComplete) {
    // Without a slot neither callback runs, so a caller that waits for `onComplete` has to make
    // sure of the slot itself.
    if (!slot) {
        engine::LogWarning("[TapeVisual] FlyToTray: slotTransform is null");
        return;
    }
    Fly(*slot, {_trayIntermediateLocalPos, engine::Vec3(0), ScaleInTray}, duration, std::move(onReachIntermediate),
        std::move(onComplete));
}

void TapeVisual::FlyToQueue(engine::Node* slot, float duration, engine::Action onReachIntermediate,
                            engine::Action onComplete) {
    if (!slot) {
        engine::LogWarning("[TapeVisual] FlyToQueue: slotTransform is null");
        return;
    }
    Fly(*slot, {_queueIntermediateLocalPos, RestInQueue, 1}, duration, std::move(onReachIntermediate),
        std::move(onComplete));
}

void TapeVisual::FlyToTrayImmediately(engine::Node* slot) {
    if (!slot) {
        engine::LogWarning("[TapeVisual] FlyToTrayImmediately: slotTransform is null");
        return;
    }
    engine::Node& roll = GetNode();
    // A flight still under way would go on moving the roll after it has been placed here.
    engine::KillTweens(&roll);
    roll.SetParent(slot);
    SetLayer(TrayLayerName);
    roll.SetLocalRotation({});
    roll.SetLocalPosition(engine::Vec3(0));
    roll.SetLocalScale(ScaleInTray);
}

void TapeVisual::Fly(engine::Node& slot, const Landing& landing, float duration, engine::Action onReachIntermediate,
                     engine::Action onComplete) {
    engine::Node& roll = GetNode();
    engine::KillTweens(&roll);
    // The tweens below work on local values, so the roll has to be under the slot before they are
    // made; the landing is given in the slot's space.
    roll.SetParent(&slot);

    const float seconds = duration > 0 ? duration : _flyDuration;
    const float first = seconds * FirstPhaseShare;
    // For 1 second: the turn takes 0.21 and the resize beside it 0.45, and the longer one sets the
    // length of this step. The way to the intermediate point takes 0.6, so `onReachIntermediate`
    // runs at 1.05. The last 0.4 brings the roll to rest, and `onComplete` runs at 1.45.
    engine::Sequence(this)
        .Append(TweenLocalRotation(this, roll, {}, first * TurnShare).SetEase(engine::Ease::Linear))
        .Join(TweenScale(this, roll, landing.scale, first * ResizeShare).SetEase(_scaleEase))
        .Append(TweenLocalPosition(this, roll, landing.intermediate, first).SetEase(_flyEase))
        .AppendCallback(std::move(onReachIntermediate))
        .Append(TweenLocalPosition(this, roll, landing.rest, seconds * SecondPhaseShare).SetEase(_flyEase))
        .OnComplete(std::move(onComplete));
}

} // namespace peelbox
