/*
 * Answers world-wide questions by putting them to the listed colliders in turn, skipping those
 * whose node is on an unwanted layer. Ray and sweep keep the nearest answer, while the overlap
 * test gathers each collider that is touched.
 */
#include "engine/collision/Queries.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

template <class Visitor>
void ForEachCollider(LayerMask layers, Visitor visit) {
    // `visit` must not enable or disable colliders, since a change to the list would invalidate
    // this loop.
    for (Collider* collider : Service<EnabledColliders>().list) {
        if (layers.Has(collider->GetNode().GetLayer()))
            visit(*collider);
    }
}

void KeepNearer(std::optional<Hit>& nearest, const std::optional<Hit>& hit) {
    // Strictly nearer, so that on a tie the collider earlier in the list stays.
    if (hit && (!nearest || hit->distance < nearest->distance))
        nearest = hit;
}

} // namespace

std::optional<Hit> CastRay(const Ray& ray, float maxDistance, LayerMask layers) {
    std::optional<Hit> nearest;
    ForEachCollider(layers, [&](Collider& collider) {
        // After a hit at 4, later colliders are asked only up to 4.
        KeepNearer(nearest, collider.CastRay(ray, nearest ? nearest->distance : maxDistance));
    });
    return nearest;
}

std::optional<Hit> SweepSphere(const Sphere& sphere, const Vec3& destination, LayerMask layers) {
    std::optional<Hit> nearest;
    ForEachCollider(layers,
                    [&](Collider& collider) { KeepNearer(nearest, collider.SweepSphere(sphere, destination)); });
    return nearest;
}

std::vector<Collider*> OverlapSphere(const Sphere& sphere, LayerMask layers) {
    std::vector<Collider*> touched;
    ForEachCollider(layers, [&](Collider& collider) {
        if (collider.Overlaps(sphere))
            touched.push_back(&collider);
    });
    return touched;
}

} // namespace engine
