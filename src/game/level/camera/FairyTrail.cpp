/*
 * Flies a node from one point to another along a sideways sine wave, restarting its particles at
 * the start.
 */
#include "game/level/camera/FairyTrail.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/assets/Registration.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(FairyTrail);

void FairyTrail::PlayTrail(const Vec3& start, const Vec3& end, float seconds, float waves, float amplitude,
                           Action onComplete) {
    // Stops an earlier flight, which would otherwise keep moving the same node.
    _move.Kill();
    GetNode().SetPosition(start);
    if (auto* particles = GetNode().FindInChildren<ParticleSystem>()) {
        particles->Clear();
        particles->Play();
    }
    const Vec3 swing = Normalized(glm::cross(Normalized(end - start), Up)) * amplitude;
    const auto place = [this, start, end, swing, waves](float t) {
        // The wave count is in half waves: 2 swings once to each side. A whole number ends on the
        // target, while 1.5 ends a full amplitude beside it.
        GetNode().SetPosition(LerpUnclamped(start, end, t) + swing * std::sin(waves * t * Pi));
    };
    _move = MakeTween(this, &GetNode(), seconds, place).SetEase(_ease).OnComplete(std::move(onComplete));
}

} // namespace peelbox
