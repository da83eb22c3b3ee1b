#pragma once

#include "engine/collision/Triangle.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Collider;

struct Sphere {
    Vec3 center;
    float radius = 0;
};

/// Where a ray or a moving sphere meets a collider, in the world.
struct Hit {
    Collider* collider = nullptr;
    Vec3 point;
    /// Of unit length, pointing away from the collider; zero for a sphere that starts inside it.
    Vec3 normal;
    /// How far the ray or the sphere's centre has come.
    float distance = 0;
};

/// A shape on a node that rays and spheres can find. It follows the node and its own shape at once, and costs nothing
/// between queries. These queries ask one collider, and miss while it is disabled; "engine/collision/Queries.h" has
/// those that ask all.
class Collider : public Component {
public:
    /// Only fronts are hit, so a ray that starts inside passes out freely.
    std::optional<Hit> CastRay(const Ray& ray, float maxDistance);
    /// The first touch of a sphere that moves straight to `destination`; at distance 0 when it touches from the start.
    std::optional<Hit> SweepSphere(const Sphere& sphere, const Vec3& destination);
    bool Overlaps(const Sphere& sphere) { return SweepSphere(sphere, sphere.center).has_value(); }

    const Bounds& WorldBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// To be called whenever what the functions below answer has changed.
    void InvalidateShape();

private:
    /// Lets a shape that can change behind the collider's back call `InvalidateShape`.
    virtual void CheckShape() {}
    virtual Bounds LocalBounds() const = 0;
    virtual void AddTriangles(std::vector<Triangle>& triangles) const = 0;
    /// A shape that is only a surface contains nothing.
    virtual bool Contains(const Vec3& /*local*/) const { return false; }

    bool CanBeHit() const;
    void UpdateTriangles();
    /// Calls `visit` with the triangles of each run whose bounds `matters` accepts.
    template <class Filter, class Visitor>
    void ForEachTriangle(Filter matters, Visitor visit);

    /// In the node's space.
    std::vector<Triangle> _triangles;
    /// Around each run of a few triangles. Neighbours in a mesh's list mostly are neighbours in space, so this culls
    /// nearly as well as a tree, and is cheap enough to make again for a mesh that changes every frame.
    std::vector<Bounds> _runs;
    bool _trianglesStale = true;

    Bounds _worldBounds;
    std::optional<std::uint32_t> _boundsPoseVersion;
};

} // namespace engine
