#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace peelbox {

enum class PoolType { ParticleSystems, GameObjects, SoundFX };
ENGINE_ENUM(PoolType, ParticleSystems, GameObjects, SoundFX)

/// Makes a holder node for each kind of pooled object. It lends out no objects itself.
class ObjectPoolManager : public engine::Component {
public:
    engine::Node* Holder(PoolType type) const { return _holders.at(static_cast<std::size_t>(type)); }
    /// Warns, as no object is one of the pool's.
    static void ReturnObjectToPool(const engine::Node& object);

private:
    void OnWake() override;

    bool _keepAcrossScenes = false;
    std::array<engine::Handle<engine::Node>, 3> _holders;

    ENGINE_FIELDS(ObjectPoolManager, Component, _keepAcrossScenes)
};

} // namespace peelbox
