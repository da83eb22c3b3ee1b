/*
 * Supplies the box shape that `Collider` caches and queries; changes must go through the setters,
 * which invalidate that cache.
 */
#pragma once

#include "engine/collision/Collider.h"

namespace engine {

/// A solid box along its node's axes.
class BoxCollider : public Collider {
public:
    const Vec3& Center() const { return _center; }
    const Vec3& Size() const { return _size; }
    void SetCenter(const Vec3& center);
    void SetSize(const Vec3& size);

private:
    Bounds LocalBounds() const override;
    void AddTriangles(std::vector<Triangle>& triangles) const override;
    bool Contains(const Vec3& local) const override;

    // With these defaults the box spans -0.5 to 0.5 on each axis.
    Vec3 _center{0};
    Vec3 _size{1};

    ENGINE_FIELDS(BoxCollider, Collider, _center, _size)
};

} // namespace engine
