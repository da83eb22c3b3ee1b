/*
 * Small helpers that play an effect, hand a canvas its camera, add a squash to a sequence and wait
 * in unscaled time.
 */
#include "game/trays/TrayParts.h"

#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "game/framework/widgets/ListVFXController.h"
#include "game/level/GameManager.h"

namespace peelbox {

void PlayEffect(ListVFXController* effect) {
    if (effect)
        effect->Play();
}

void UseOverlayCamera(const engine::Node* node) {
    auto* canvas = node ? node->Get<engine::Canvas>() : nullptr;
    const GameManager* game = GameManager::TryGetInstance();
    if (canvas && game)
        canvas->SetWorldCamera(game->OverUICamera());
}

void AppendSquash(const engine::Sequence& sequence, const engine::Component& owner, const engine::Vec3& restScale) {
    engine::Node& node = owner.GetNode();
    // The factors multiply the resting scale: 2 becomes (2.3, 1.6, 1.7) in 0.15 seconds, then
    // returns in 0.1. Pass the true resting scale, because the node ends on it.
    sequence.Append(TweenScale(&owner, node, restScale * engine::Vec3(1.15f, 0.8f, 0.85f), 0.15f))
        .Append(TweenScale(&owner, node, restScale, 0.1f).SetEase(engine::Ease::InQuad));
}

engine::Wait UnscaledSeconds(const engine::Component& owner, float seconds) {
    // An empty delay tween serves as the clock, owned by the component.
    return engine::TweenDelay(&owner, seconds, {}).SetUnscaled().Ended();
}

} // namespace peelbox
