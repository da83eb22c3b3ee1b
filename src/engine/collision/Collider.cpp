/*
 * Answers ray and sphere queries against a shape made of triangles in the node's space. A query
 * first tests the cached world bounds, then the bounds of each run of 16 triangles, and only then
 * the triangles of the runs that pass. Triangles are rebuilt after a change of shape, while the
 * world bounds also follow the node's pose, so moving a node does not rebuild its triangles.
 */
#include "engine/collision/Collider.h"

#include "engine/collision/Queries.h"
#include "engine/scene/World.h"

#include <glm/matrix.hpp>

#include <span>

namespace engine {
namespace {

constexpr std::size_t TrianglesPerRun = 16;
/// Bounds are this much wider than their contents, against rounding.
constexpr float Margin = 1e-4f;

Bounds Widened(const Bounds& bounds, float by) {
    return bounds.IsEmpty() ? bounds : Bounds{bounds.min - by, bounds.max + by};
}

bool Intersect(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// Whether the line from `origin` enters `bounds` within `reach` times `direction`.
bool Pierces(const Vec3& origin, const Vec3& direction, float reach, const Bounds& bounds) {
    // Each axis narrows the stretch of line that lies within the bounds. From 0 with direction 2,
    // bounds of 4 to 6 are entered at 2 and left at 3. The line misses once it would leave before
    // it enters.
    float enter = 0;
    float leave = reach;
    for (int axis = 0; axis < 3; ++axis) {
        // A line parallel to these sides never crosses them, so only its origin counts, and a
        // division by zero is avoided.
        if (direction[axis] == 0) {
            if (origin[axis] < bounds.min[axis] || origin[axis] > bounds.max[axis])
                return false;
            continue;
        }
        const float atMin = (bounds.min[axis] - origin[axis]) / direction[axis];
        const float atMax = (bounds.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(atMin, atMax));
        leave = std::min(leave, std::max(atMin, atMax));
    }
    return enter <= leave && !bounds.IsEmpty();
}

} // namespace

// Run 0 covers triangles 0 to 15, run 1 the next 16, and the last may be shorter. `matters` is
// asked just before each run, so it can use what earlier visits found.
template <class Filter, class Visitor>
void Collider::ForEachTriangle(Filter matters, Visitor visit) {
    UpdateTriangles();
    for (std::size_t run = 0; run < _runs.size(); ++run) {
        if (!matters(_runs[run]))
            continue;
        const std::span<const Triangle> rest = std::span(_triangles).subspan(run * TrianglesPerRun);
        for (const Triangle& triangle : rest.first(std::min(rest.size(), TrianglesPerRun)))
            visit(triangle);
    }
}

std::optional<Hit> Collider::CastRay(const Ray& ray, float maxDistance) {
    // A collapsed shape has empty bounds and is turned away here, before its node is asked for a
    // local space.
    if (!CanBeHit() || !Pierces(ray.origin, ray.direction, maxDistance, WorldBounds()))
        return std::nullopt;

    // The direction keeps the length that the matrix gives it, so that distances stay those of the world.
    const Mat4 toLocal = GetNode().WorldToLocal();
    const Vec3 origin = TransformPoint(toLocal, ray.origin);
    const Vec3 direction = TransformVector(toLocal, ray.direction);
    const Triangle* nearest = nullptr;
    ForEachTriangle([&](const Bounds& run) { return Pierces(origin, direction, maxDistance, run); },
                    [&](const Triangle& triangle) {
                        const std::optional<float> distance = triangle.CastRay(origin, direction);
                        if (distance && *distance <= maxDistance) {
                            // Shortening the reach lets the remaining runs and triangles pass only
                            // if they are at least as near.
                            maxDistance = *distance;
                            nearest = &triangle;
                        }
                    });
    if (!nearest)
        return std::nullopt;
    // Normals need the inverse transpose of the local-to-world matrix to stay perpendicular under
    // uneven scale, and `toLocal` is already that inverse.
    const Vec3 normal = Normalized(TransformVector(glm::transpose(toLocal), nearest->Normal()));
    return Hit{this, ray.At(maxDistance), normal, maxDistance};
}

std::optional<Hit> Collider::SweepSphere(const Sphere& sphere, const Vec3& destination) {
    const Bounds swept =
        Widened({glm::min(sphere.center, destination), glm::max(sphere.center, destination)}, sphere.radius);
    if (!CanBeHit() || !Intersect(swept, WorldBounds()))
        return std::nullopt;
    const Mat4 toLocal = GetNode().WorldToLocal();
    // A sphere whose centre starts inside hits at once, at the centre, without looking at
    // triangles.
    if (Contains(TransformPoint(toLocal, sphere.center)))
        return Hit{this, sphere.center};

    // Triangles are brought into the world, because an uneven scale would make the sphere an egg in the node's space.
    const Bounds sweptLocally = swept.Transformed(toLocal);
    const Ray path{sphere.center, Normalized(destination - sphere.center)};
    float reach = glm::distance(sphere.center, destination);
    std::optional<Triangle> nearest;
    // The local box only picks out runs and may let in too many; the exact test follows in world
    // space.
    ForEachTriangle([&](const Bounds& run) { return Intersect(sweptLocally, run); },
                    [&](const Triangle& local) {
                        const Triangle triangle = local.Transformed(GetNode().LocalToWorld());
                        const std::optional<float> distance = triangle.SweepSphere(path, sphere.radius);
                        if (distance && *distance <= reach) {
                            reach = *distance;
                            nearest = triangle;
                        }
                    });
    if (!nearest)
        return std::nullopt;
    // At first contact the closest point of the triangle is where the sphere touches, and the
    // normal points from there to the sphere's centre.
    const Vec3 point = nearest->ClosestPoint(path.At(reach));
    return Hit{this, point, Normalized(path.At(reach) - point), reach};
}

const Bounds& Collider::WorldBounds() {
    CheckShape();
    // After `InvalidateShape` the stored version is empty, which differs from any pose and forces
    // a new computation.
    if (const std::uint32_t pose = GetNode().PoseVersion(); pose != _boundsPoseVersion) {
        // The triple product of the axes is the volume they span, which is zero as soon as one of
        // them is flattened.
        const Mat4& toWorld = GetNode().LocalToWorld();
        // A shape that is scaled to nothing has no space of its own to be asked in.
        const bool collapsed = glm::dot(glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1])), Vec3(toWorld[2])) == 0;
        _worldBounds = collapsed ? Bounds{} : Widened(LocalBounds().Transformed(toWorld), Margin);
        _boundsPoseVersion = pose;
    }
    return _worldBounds;
}

void Collider::OnEnable() {
    Service<EnabledColliders>().list.push_back(this);
}

void Collider::OnDisable() {
    // The list holds plain pointers, so a collider has to leave it when it is disabled.
    std::erase(Service<EnabledColliders>().list, this);
}

void Collider::InvalidateShape() {
    // Only marks the caches, so several changes in a row cost one rebuild at the next query.
    _trianglesStale = true;
    _boundsPoseVersion.reset();
}

bool Collider::CanBeHit() const {
    // A collider or node that is being destroyed can still be enabled, so this is checked
    // separately.
    return IsActiveAndEnabled() && !IsDestroying() && !GetNode().IsDestroying();
}

void Collider::UpdateTriangles() {
    // Reads and clears the mark in one step.
    if (!std::exchange(_trianglesStale, false))
        return;
    _triangles.clear();
    AddTriangles(_triangles);
    // Rounds up: 40 triangles need (40 + 15) / 16 = 3 runs, the last with 8.
    _runs.assign((_triangles.size() + TrianglesPerRun - 1) / TrianglesPerRun, {});
    for (std::size_t i = 0; i < _triangles.size(); ++i) {
        for (const Vec3& corner : {_triangles[i].a, _triangles[i].b, _triangles[i].c})
            _runs[i / TrianglesPerRun].Add(corner);
    }
    // Done after the corners are in. A run lying flat in one plane would otherwise have no
    // thickness, and rounding could make a query miss it.
    for (Bounds& run : _runs)
        run = Widened(run, Margin);
}

} // namespace engine
