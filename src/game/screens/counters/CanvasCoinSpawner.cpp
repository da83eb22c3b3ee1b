/*
 * Flies a burst of pooled coin images to a target and reports their landings. `PublishCoin` takes
 * coins from the pool, `Launch` gives each a delayed tween, and `Land` returns the coin and runs
 * the callbacks. The coins of one burst share a `Burst`, which their tweens keep alive.
 */
#include "game/screens/counters/CanvasCoinSpawner.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CanvasCoinSpawner);

namespace {

constexpr float FadeInSeconds = 0.1f;

} // namespace

struct CanvasCoinSpawner::Burst {
    Vec2 target;
    CoinBurstCallbacks callbacks;
    int landed = 0;
};

CanvasCoinSpawner& CanvasCoinSpawner::SetUp() {
    // Inactive nodes are searched too, so a spawner that has not woken yet is used instead of
    // making a second.
    if (!HasInstance())
        Stored() = FindInScene<CanvasCoinSpawner>(Inactive::Include);
    return HasInstance() ? Instance() : CreateNode("CanvasCoinSpawner").Add<CanvasCoinSpawner>();
}

int CanvasCoinSpawner::PublishCoin(Vec2 startPos, Vec2 targetPos, CoinBurstCallbacks callbacks) {
    if (!_container || _positions.empty())
        return 0;
    InitPool();
    // Moved before the slots are read, so that slots placed under the container give starts around
    // `startPos`.
    _container->SetPosition(Vec3(startPos, 0));
    const auto burst = std::make_shared<Burst>(targetPos, std::move(callbacks));
    int flying = 0;
    for (int i = 0; i < _numberOfCoins && !_pool.empty(); ++i) {
        // Slots are reused in turn: with 3 slots, coin 7 starts at slot 1.
        if (const Node* slot = _positions[i % _positions.size()]) {
            Launch(*_pool.front(), slot->Position(), i, burst);
            _pool.pop_front();
            ++flying;
        }
    }
    return flying;
}

void CanvasCoinSpawner::OnWake() {
    Singleton::OnWake();
    InitPool();
}

void CanvasCoinSpawner::InitPool() {
    if (_hasPool || !_coinPrefab || !_container)
        return;
    _hasPool = true;
    for (int i = 0; i < _poolMultiplier * _numberOfCoins; ++i) {
        Node& coin = _coinPrefab->Instantiate(_container);
        coin.SetActive(false);
        _pool.emplace_back(&coin.GetOrAdd<Image>())->SetReceivesTouches(false);
    }
}

void CanvasCoinSpawner::Launch(Image& coin, Vec2 start, int index, const std::shared_ptr<Burst>& burst) {
    const auto fly = [this, &coin, start, target = burst->target](float t) {
        coin.GetNode().SetActive(true);
        coin.GetNode().SetPosition(Vec3(PointOnFlight(start, target, Evaluate(Ease::InSine, t)), 0));
        coin.SetAlpha(Evaluate(Ease::OutQuad, t * _duration / FadeInSeconds));
    };
    MakeTween(this, &coin, _duration, fly)
        .SetEase(Ease::Linear)
        .SetDelay(_delayBetweenCoins * static_cast<float>(index))
        .SetUnscaled()
        .OnComplete([this, &coin, burst] { Land(coin, *burst); });
}

Vec2 CanvasCoinSpawner::PointOnFlight(Vec2 start, Vec2 target, float progress) const {
    const Vec2 way = target - start;
    const Vec2 point = start + way * (_animationCurve.IsEmpty() ? progress : _animationCurve.Evaluate(progress));
    if (!_useSmartCurve)
        return point;
    // Points towards negative y for leftward and rightward flights alike: a way of (3, 4) gives
    // (0.8, -0.6).
    const Vec2 side = Normalized(Vec2(-way.y, way.x)) * (way.x > 0 ? -1.0f : 1.0f);
    // A whole number of half waves is 0 at both ends, so the bow leaves the start and the target
    // in place.
    return point + side * _curveIntensity * std::sin(progress * Pi * static_cast<float>(_sineFrequency));
}

void CanvasCoinSpawner::Land(Image& coin, Burst& burst) {
    coin.GetNode().SetActive(false);
    // Back in the pool before the callbacks run, so a burst started by one of them can use this
    // coin.
    _pool.emplace_back(&coin);
    const CoinBurstCallbacks& callbacks = burst.callbacks;
    if (++burst.landed == 1)
        CallIfSet(callbacks.onStartUpdateValue);
    if (burst.landed == _numberOfCoins)
        CallIfSet(callbacks.onComplete);
    CallIfSet(callbacks.onAttract);
}

} // namespace peelbox
