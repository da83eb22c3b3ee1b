#pragma once

#include "leveltool/Basics.h"

#include <array>
#include <vector>

namespace peelbox::leveltool {

struct Vertex {
    Vec3 position{};
    Vec3 normal{};
    Vec3 colour{1};
    /// On a tape, the place in its texture; on board, x runs across the flutes.
    Vec2 uv{};
    /// On a tape, the share of its length from the start.
    float along = 0;
};

/// Clockwise as seen from outside.
using Triangle = std::array<Vertex, 3>;
using Surface = std::vector<Triangle>;

/// The points p with dot(normal, p) = offset. The side that the normal points to is outside.
struct Plane {
    Vec3 normal{};
    float offset = 0;

    float Distance(Vec3 point) const { return glm::dot(normal, point) - offset; }
};

/// Winds the triangle to face the way its normals do, and drops it if it has no area.
void AddTriangle(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c);
void AddQuad(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
void AddFan(Surface& surface, const std::vector<Vertex>& polygon);
/// Joins two rows of equal length with quads.
void AddBand(Surface& surface, const std::vector<Vertex>& first, const std::vector<Vertex>& second);

/// Points out of the triangle, and is as long as its area.
Vec3 AreaVector(const Triangle& triangle);
Vec3 Middle(const Triangle& triangle);
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to);
float DistanceTo(const Triangle& triangle, Vec3 point);
Bounds BoundsOf(const Triangle& triangle);
Bounds BoundsOf(const Surface& surface);
Vertex Mix(const Vertex& a, const Vertex& b, float share);
/// The part of a convex polygon that is inside the plane.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, const Plane& plane);

} // namespace peelbox::leveltool
