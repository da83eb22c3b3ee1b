/*
 * Tweens a detached part straight down, over the time that `SetDrop` must set before `Drop` reads
 * it.
 */
#include "game/level/touch/ModelPartController.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ModelPartController);

namespace {

constexpr float FallHeight = 25;
constexpr float FallSeconds = 2;

} // namespace

void ModelPartController::SetDrop(bool canDrop) {
    _canDrop = canDrop;
    _duration = FallSeconds;
}

void ModelPartController::Drop() {
    _canDrop = false;
    Node& part = GetNode();
    part.SetParent(nullptr);
    // InQuad gathers speed like a real fall: a part at height 10 ends at -15.
    TweenPosition(this, part, Axis::Y, part.Position().y - FallHeight, _duration).SetEase(Ease::InQuad);
}

} // namespace peelbox
