/*
 * Sends a burst of pooled coins to this node and makes the icon react to each landing. `OnBegin`
 * hands `OnAttract` to the spawner as the callback for every coin, and `OnWake` keeps the icon's
 * resting place for it.
 */
#include "game/screens/counters/CoinGroup.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/screens/counters/CanvasCoinSpawner.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CoinGroup);

void CoinGroup::OnBegin(Vec2 startPos) {
    CanvasCoinSpawner::SetUp().PublishCoin(startPos, GetNode().Position(),
                                           {.onAttract = Guarded([this] { OnAttract(); })});
}

void CoinGroup::OnAttract() {
    if (_rtCoin) {
        Node& coin = _rtCoin->GetNode();
        // Coins can land before the last hop has ended. Without this reset a punch would start
        // from a displaced pose, and the icon would drift away.
        KillTweens(&coin);
        _rtCoin->SetAnchoredPosition(_initPos);
        coin.SetLocalScale(1);
        PunchPosition(this, coin, {.amount = {0, 10, 0}, .vibrato = 1}, 0.2f);
        PunchScale(this, coin, {.amount = Vec3(0.01f)}, 0.15f);
    }
    if (_particleCoinBurst && !_particleCoinBurst->Bursts().empty()) {
        const ParticleBurst& burst = _particleCoinBurst->Bursts().front();
        _particleCoinBurst->Emit(Dice().Range(burst.minCount, burst.maxCount));
    }
}

void CoinGroup::OnWake() {
    if (_rtCoin)
        _initPos = _rtCoin->AnchoredPosition();
}

} // namespace peelbox
