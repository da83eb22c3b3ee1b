#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
class RectTransform;
} // namespace engine

namespace peelbox {

/// A coin icon that hops and sparkles whenever a flying coin reaches it.
class CoinGroup : public engine::Component {
public:
    /// Flies coins here from a point of the screen.
    void OnBegin(engine::Vec2 startPos);
    void OnAttract();

private:
    void OnWake() override;

    engine::Handle<engine::RectTransform> _rtCoin;
    /// Its first burst says how many particles an arrival gives.
    engine::Handle<engine::ParticleSystem> _particleCoinBurst;

    engine::Vec2 _initPos;

    ENGINE_FIELDS(CoinGroup, Component, _rtCoin, _particleCoinBurst, OnAttract)
};

} // namespace peelbox
