#pragma once

#include "engine/collision/Collider.h"
#include "engine/scene/Layer.h"

// Questions to all enabled colliders on the given layers. Of two equally near, the one enabled first is hit.
namespace engine {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest front that `ray` meets.
std::optional<Hit> CastRay(const Ray& ray, float maxDistance = Unlimited, LayerMask layers = {});
/// The first touch of a sphere that moves straight to `destination`.
std::optional<Hit> SweepSphere(const Sphere& sphere, const Vec3& destination, LayerMask layers = {});
/// In the order they were enabled.
std::vector<Collider*> OverlapSphere(const Sphere& sphere, LayerMask layers = {});

/// The world's service that these queries search; colliders keep it up to date.
struct EnabledColliders {
    std::vector<Collider*> list;
};

} // namespace engine
