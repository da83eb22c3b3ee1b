/*
 * Keeps one booster effect at a time in _booster: a start stops the effect before it and puts its
 * props away, and finishing runs the callback before it publishes the unlock.
 */
#include "engine/core/Callbacks.h"
#include "engine/scene/World.h"
#include "game/framework/Events.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/QueueSlot.h"

namespace peelbox {

void ColorTraySystem::StartBooster(engine::Routine effect) {
    _booster.Stop();
    PutBoosterPropsAway();
    _isPlayingBoosterAnim = true;
    _booster = StartRoutine(std::move(effect));
}

void ColorTraySystem::FinishBooster(const engine::Action& completedAct) {
    _isPlayingBoosterAnim = false;
    engine::CallIfSet(completedAct);
    engine::Bus().Publish(EvLockBoosterByGrayState{.isLock = false});
}

void ColorTraySystem::CancelBooster() {
    _booster.Stop();
    _broomShow.Stop();
    HideBroom();
    PutBoosterPropsAway();
    // Without this test, a cancel after an effect had finished would publish the unlock again.
    if (_isPlayingBoosterAnim)
        FinishBooster();
}

void ColorTraySystem::PutBoosterPropsAway() {
    PutScissorsAway();
    for (QueueSlot* slot : _queueSlots)
        slot->HideHammer();
}

} // namespace peelbox
