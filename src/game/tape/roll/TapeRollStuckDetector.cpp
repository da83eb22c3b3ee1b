/*
 * Watches a moving roll for the first of its tape's blockers that it touches. Init gathers the
 * blockers' colliders and has to come before Probe, which is called after each step and keeps the
 * nearest hit until the next Init.
 */
#include "game/tape/roll/TapeRollStuckDetector.h"

#include "engine/collision/Collider.h"
#include "engine/scene/Node.h"
#include "game/tape/StuckColliders.h"
#include "game/tape/model/TapeView.h"

#include <algorithm>

namespace peelbox {

void TapeRollStuckDetector::Init(const TapeView& tape, float radius,
                                 const std::vector<engine::Handle<engine::Node>>& standIns) {
    _isStuck = false;
    _stuckCollider = nullptr;
    _radius = radius;
    _lastPosition = GetNode().LocalPosition();

    _validBlockerColliders.clear();
    PartList blockers = ActiveBlockers(tape);
    blockers.insert(blockers.end(), standIns.begin(), standIns.end());
    for (const engine::Node* blocker : blockers) {
        if (!blocker)
            continue;
        for (engine::Collider* collider : blocker->FindAllInChildren<engine::Collider>(engine::Inactive::Include)) {
            // Colliders on the tape itself are left out, or the roll could get stuck on the very
            // tape it is peeling.
            if (!collider->GetNode().IsWithin(&tape.GetNode()))
                _validBlockerColliders.emplace_back(collider);
        }
    }
}

void TapeRollStuckDetector::Probe() {
    const engine::Node& roll = GetNode();
    if (_isStuck || !roll.Parent())
        return;

    const engine::Vec3 scale = glm::abs(roll.WorldScale());
    // The sweep starts from the last local position, placed by the parent as it stands now, and
    // the exchange stores the current one for the next sweep. The largest axis sets the size:
    // radius 0.5 at scale (1, -2, 1) gives 1.
    const engine::Sphere sphere{roll.Parent()->TransformPoint(std::exchange(_lastPosition, roll.LocalPosition())),
                                _radius * std::max({scale.x, scale.y, scale.z})};
    float nearest = std::numeric_limits<float>::infinity();
    for (engine::Collider* collider : _validBlockerColliders) {
        const auto hit = collider ? collider->SweepSphere(sphere, roll.Position()) : std::nullopt;
        if (hit && hit->distance < nearest) {
            nearest = hit->distance;
            _stuckCollider = collider;
            _isStuck = true;
        }
    }
}

engine::Collider* TapeRollStuckDetector::StuckCollider() const {
    return _stuckCollider;
}

} // namespace peelbox
