#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class ParticleSystem;

/// Pulls the particles of some systems to its node, in 3D or on a canvas. Each arrives before its life is over.
class ParticleAttractor : public Component {
public:
    void AddSystem(ParticleSystem* system);
    /// Raised for each particle that arrives, which is then gone.
    Signal<>& Attracted() { return _onAttracted; }

private:
    void OnLateUpdate() override;
    /// Tells how many arrived.
    int Pull(ParticleSystem& system) const;

    std::vector<Handle<ParticleSystem>> _systems;
    /// The share of its life for which a particle flies freely.
    float _delay = 0.3f;
    Signal<> _onAttracted;

    ENGINE_FIELDS(ParticleAttractor, Component, _systems, _delay, _onAttracted)
};

} // namespace engine
