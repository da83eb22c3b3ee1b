#pragma once

#include "engine/assets/Asset.h"
#include "engine/tween/Curve.h"
#include "game/framework/Singleton.h"

#include <deque>

namespace engine {
class Image;
}

namespace peelbox {

/// What a burst of coins reports as it lands.
struct CoinBurstCallbacks {
    /// For every coin.
    engine::Action onAttract;
    /// Never, when the pool could not give the whole burst.
    engine::Action onComplete;
    /// For the first coin.
    engine::Action onStartUpdateValue;
};

/// Flies pooled coins across an overlay canvas. A scene places the template "Prefabs/CanvasCoinSpawner".
class CanvasCoinSpawner : public Singleton<CanvasCoinSpawner> {
public:
    /// The scene's spawner, active or not; without one, a new one that flies nothing.
    static CanvasCoinSpawner& SetUp();

    /// Between two points of the screen, on real time. Answers how many coins fly.
    int PublishCoin(engine::Vec2 startPos, engine::Vec2 targetPos, CoinBurstCallbacks callbacks = {});

private:
    struct Burst;

    void OnWake() override;
    void InitPool();
    void Launch(engine::Image& coin, engine::Vec2 start, int index, const std::shared_ptr<Burst>& burst);
    engine::Vec2 PointOnFlight(engine::Vec2 start, engine::Vec2 target, float progress) const;
    void Land(engine::Image& coin, Burst& burst);

    /// Has an image on its root.
    engine::Asset<engine::Template> _coinPrefab;
    /// Is moved to where a burst starts; the coins start in turn from the slots in `positions`, which lie within it.
    engine::Handle<engine::Node> _container;
    std::vector<engine::Handle<engine::Node>> _positions;
    /// The pool holds this many bursts.
    int _poolMultiplier = 0;
    int _numberOfCoins = 0;
    float _duration = 0;
    float _delayBetweenCoins = 0;
    /// From a flight's progress to the share of the way; may be empty.
    engine::Curve _animationCurve;
    /// Coins swing sideways by `curveIntensity` pixels, in `sineFrequency` half waves.
    bool _useSmartCurve = false;
    float _curveIntensity = 0;
    int _sineFrequency = 1;

    std::deque<engine::Handle<engine::Image>> _pool;
    bool _hasPool = false;

    ENGINE_FIELDS(CanvasCoinSpawner, Component, _coinPrefab, _container, _positions, _poolMultiplier, _numberOfCoins,
                  _duration, _delayBetweenCoins, _animationCurve, _useSmartCurve, _curveIntensity, _sineFrequency)
};

} // namespace peelbox
