/*
 * Describes a box to the collider queries as twelve local triangles, bounds and an inside test;
 * both setters discard the cached shape.
 */
#include "engine/collision/BoxCollider.h"

#include "engine/assets/Registration.h"

namespace engine {
namespace {

/// Numbered as in `Bounds::Corner`, and in the order that puts the fronts outside.
constexpr int FaceCorners[6][4] = {{0, 4, 6, 2}, {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 2, 3, 1}, {4, 5, 7, 6}};

} // namespace

ENGINE_COMPONENT(BoxCollider);

void BoxCollider::SetCenter(const Vec3& center) {
    _center = center;
    InvalidateShape();
}

void BoxCollider::SetSize(const Vec3& size) {
    _size = size;
    InvalidateShape();
}

Bounds BoxCollider::LocalBounds() const {
    // A negative size gives the same box as a positive one, so `min` never exceeds `max`.
    const Vec3 extents = glm::abs(_size) * 0.5f;
    return {_center - extents, _center + extents};
}

void BoxCollider::AddTriangles(std::vector<Triangle>& triangles) const {
    const Bounds box = LocalBounds();
    // Each face is split along its diagonal from `a` to `c`, which keeps the winding.
    for (const auto& [a, b, c, d] : FaceCorners) {
        triangles.push_back({box.Corner(a), box.Corner(b), box.Corner(c)});
        triangles.push_back({box.Corner(a), box.Corner(c), box.Corner(d)});
    }
}

bool BoxCollider::Contains(const Vec3& local) const {
    const Bounds box = LocalBounds();
    // Clamping leaves only points inside or on the surface unchanged.
    return glm::clamp(local, box.min, box.max) == local;
}

} // namespace engine
