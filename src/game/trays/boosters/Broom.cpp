/*
 * Sweeps resting tapes out of the queue slots, one slot after another, and collects them in
 * _sweptTapes. They are then dealt out colour by colour: to temporary trays with room, as complete
 * triples, to a new temporary tray, and last of all back to the queue. The broom's flourish runs
 * beside this as a second routine, and neither waits for the other. Only the sweeping routine ends
 * the booster, after it has announced the changed queue.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Lists.h"
#include "engine/scene/Node.h"
#include "engine/tween/NodeTweens.h"
#include "game/feedback/Feedback.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/level/Showing.h"
#include "game/tape/roll/TapeVisual.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"
#include "game/trays/TrayParts.h"
#include "game/trays/TrayVisual.h"

#include <algorithm>

namespace peelbox {

namespace {

using Tapes = std::span<TapeVisual* const>;

constexpr float SecondsPerSlot = 0.2f;
/// The broom's flourish starts this long after the press, and lasts this long.
constexpr float FlourishDelay = 1;
constexpr float FlourishSeconds = 1.2f;
constexpr engine::Vec3 OutOfSight{50, 0, 0};

bool CanSweep(const QueueSlot* slot) {
    return slot->IsUsable() && slot->RestingTape();
}

void SetLocalX(engine::Node& node, float x) {
    node.SetLocalPosition({x, node.LocalPosition().y, node.LocalPosition().z});
}

/// Puts tapes into the tray for as long as it has a place, and gives back the rest.
Tapes SnapIntoTray(ColorTray& tray, Tapes tapes) {
    while (!tapes.empty() && !tray.IsFull()) {
        engine::Node* place = tray.Visual() ? tray.Visual()->GetNextAvailableSlot() : nullptr;
        // Leaving before AddTape keeps the tray's count from rising for a tape that has nowhere to
        // land.
        if (!place)
            break;
        tray.AddTape();
        tapes.front()->FlyToTrayImmediately(place);
        tapes = tapes.subspan(1);
    }
    return tapes;
}

} // namespace

bool ColorTraySystem::CanUseBoosterBroom() const {
    return std::ranges::any_of(_queueSlots, CanSweep);
}

void ColorTraySystem::UseBoosterBroom(engine::Action completedAct) {
    if (!CanUseBoosterBroom())
        return;
    // StartBooster replaces only _booster, so an earlier flourish has to be stopped here, or it
    // would hide the new broom when it ended.
    _broomShow.Stop();
    _broomShow = StartRoutine(PlayBroomAnim());
    StartBooster(UseBoosterBroomCorou(std::move(completedAct)));
}

engine::Routine ColorTraySystem::UseBoosterBroomCorou(engine::Action completedAct) {
    for (int i = 0; i < engine::Count(_queueSlots); ++i) {
        // The wait comes before each slot but the first, and empty slots cost the same: five slots
        // take 4 × 0.2 = 0.8 seconds.
        if (i > 0)
            co_await engine::RealSeconds(SecondsPerSlot);
        SweepSlot(*_queueSlots[i]);
    }
    // Each pass removes at least the front tape, since that one matches its own colour, so the
    // loop ends.
    while (!_sweptTapes.empty()) {
        const TapeColorName color = _sweptTapes.front()->Color();
        ProcessBroomTapesForColorNew(color, TakeSweptTapes(color));
    }
    SortTemporaryTrays();

    co_await engine::EndOfFrame();
    NotifyQueueChanged();
    FinishBooster(completedAct);
}

void ColorTraySystem::SweepSlot(QueueSlot& slot) {
    if (!CanSweep(&slot))
        return;
    TapeVisual* tape = slot.RestingTape();
    slot.ClearTape();
    _sweptTapes.emplace_back(tape);
    tape->GetNode().SetLocalPosition(OutOfSight);
    PlayHaptic(HapticPatternType::ClickBoosterBroom);
}

std::vector<TapeVisual*> ColorTraySystem::TakeSweptTapes(TapeColorName color) {
    std::vector<TapeVisual*> taken;
    for (TapeVisual* tape : _sweptTapes) {
        if (tape->Color() == color)
            taken.push_back(tape);
    }
    std::erase_if(_sweptTapes, [color](const TapeVisual* tape) { return tape->Color() == color; });
    return taken;
}

void ColorTraySystem::ProcessBroomTapesForColorNew(TapeColorName color, Tapes tapes) {
    // With eight tapes and one temporary tray that has a single place free, one tape fills it, six
    // go as two triples, and the last gets a new tray if one is allowed or else returns to the
    // queue.
    tapes = FillTemporaryTrays(color, tapes);
    for (; tapes.size() >= TapesPerTray; tapes = tapes.subspan(TapesPerTray))
        CompleteTripleFromBroom(color, tapes.first(TapesPerTray));

    if (!tapes.empty() && CanAllocateNewTrayForColor(color)) {
        const Tray tray = _temporaryTrays.emplace_back(std::make_shared<ColorTray>(color));
        SpawnTemporaryTrayVisual(tray);
        tapes = SnapIntoTray(*tray, tapes);
    }
    for (TapeVisual* tape : tapes)
        ReturnTapeToQueue(*tape);
}

Tapes ColorTraySystem::FillTemporaryTrays(TapeColorName color, Tapes tapes) {
    while (const Tray tray = FindTemporaryTrayWithEmptySlots(color)) {
        tapes = SnapIntoTray(*tray, tapes);
        // A tray that is still not full means the tapes or its places ran out; another search
        // could find the same tray and loop for ever.
        if (!tray->IsFull())
            break;
        CompleteTemporaryTrayFromBroom(tray);
    }
    return tapes;
}

// Completes a tray that never existed as an object: the counts fall and the level is told, just
// from the three tapes.
void ColorTraySystem::CompleteTripleFromBroom(TapeColorName color, Tapes triple) {
    --_colorCounts[color];
    --_amountTrayInPool;
    for (const TapeVisual* tape : triple)
        LocalDestroyGO(tape->GetNode());
    RemoveColorsFromColorSP(color, TapesPerTray);
    CallGameManagerCompleteTray();
}

void ColorTraySystem::ReturnTapeToQueue(TapeVisual& tape) {
    // There is one: a slot has been promised to the tape ever since it was swept.
    const engine::Handle<QueueSlot> slot = FindAvailableQueueSlot();
    // The slot is booked before the flight starts, and SettleTapeInSlot follows from the flight's
    // callback.
    slot->BookTape(tape);
    tape.SetTargetQueueSlot(slot);
    tape.FlyToQueue(&slot->SlotTransform(), _tapeFlyDuration, {}, Guarded([this, slot] { SettleTapeInSlot(*slot); }));
}

engine::Routine ColorTraySystem::PlayBroomAnim() {
    if (!_broomAnim || !_broomVfx)
        co_return;
    // The sweep ends at the last active slot in the list; this value serves when none is active.
    float targetX = 2.1f;
    for (const QueueSlot* slot : _queueSlots) {
        if (slot->GetNode().IsActiveInScene())
            targetX = slot->GetLocalPosition().x;
    }
    // This also kills a tween left on the effect's node, which would otherwise pull it away from
    // the start position set next.
    HideBroom();
    SetLocalX(_broomVfx->GetNode(), _queueSlots.front()->GetLocalPosition().x);
    SetLocalX(_broomAnim->GetNode(), 0);
    SetShown(_broomAnim, true);

    co_await UnscaledSeconds(*this, FlourishDelay);
    _broomAnim->SetTrigger("Use");
    PlayEffect(_broomVfx);
    PlaySound("sfx_booster_broom");
    TweenLocalPosition(this, _broomVfx->GetNode(), engine::Axis::X, targetX, FlourishSeconds)
        .SetEase(engine::Ease::InOutSine);

    co_await UnscaledSeconds(*this, FlourishSeconds);
    HideBroom();
}

void ColorTraySystem::HideBroom() {
    if (_broomVfx)
        engine::KillTweens(&_broomVfx->GetNode());
    SetShown(_broomVfx, false);
    SetShown(_broomAnim, false);
}

} // namespace peelbox
