#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class ParticleAttractor;
class Text;
} // namespace engine

namespace peelbox {

/// A coin effect made of particles, which an attractor beside a counter draws in.
class UIAttractor : public engine::Component {
public:
    /// Starts the effect at `source`.
    void SetData(const engine::Node& source);
    /// One coin has arrived.
    void Attractor();

private:
    void OnWake() override;
    void CountUp(int shown, int balance);

    engine::Asset<engine::Template> _fxCoinPf;
    /// Is shown at an arrival.
    engine::Handle<engine::Node> _fxCoin;
    engine::Handle<engine::Node> _iconCoin;
    engine::Handle<engine::Text> _coinLb;
    engine::Handle<engine::ParticleAttractor> _attractor;
    float _attractDuration = 0.5f;

    /// The icon's swelling.
    engine::Tween _tween;

    ENGINE_FIELDS(UIAttractor, Component, _fxCoinPf, _fxCoin, _iconCoin, _coinLb, _attractor, _attractDuration,
                  Attractor)
};

/// The number in a label, whose thousands `separator` may group; 0 when it holds none.
int ShownNumber(const engine::Text& label, char separator);

} // namespace peelbox
