#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Collider;
}

namespace peelbox {

class TapeView;

/// On a stuck tape's roll: a sphere that notices the first of the tape's blockers that it touches.
class TapeRollStuckDetector : public engine::Component {
public:
    /// `radius` is in the roll's own units. The colliders below `standIns` count as blockers too.
    void Init(const TapeView& tape, float radius, const std::vector<engine::Handle<engine::Node>>& standIns);
    /// Sweeps the sphere along the roll's last move, so that no blocker is missed however long the frame was.
    void Probe();

    bool IsStuck() const { return _isStuck; }
    engine::Collider* StuckCollider() const;

private:
    std::vector<engine::Handle<engine::Collider>> _validBlockerColliders;
    engine::Handle<engine::Collider> _stuckCollider;
    /// In the tape's space, since the model may be turned meanwhile.
    engine::Vec3 _lastPosition{0};
    float _radius = 0;
    bool _isStuck = false;
};

} // namespace peelbox
