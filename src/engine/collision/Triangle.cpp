/*
 * Intersects single triangles with rays and moving spheres. A ray is solved directly from cross
 * products. A sphere is first tested where it starts, through the closest point, and then its
 * centre's path is tested against the face, the three edges and the three corners, of which the
 * earliest touch wins. Sweep results count lengths of the path's direction, so they are distances
 * only when that has unit length.
 */
#include "engine/collision/Triangle.h"

namespace engine {
namespace {

/// Triangles reach over their edges by this share, so that no ray slips between two neighbours.
constexpr float EdgeTolerance = 1e-5f;

/// Whether `point`, seen along the normal, lies within the triangle.
bool Covers(const Triangle& triangle, const Vec3& normal, const Vec3& point) {
    const auto isInside = [&](const Vec3& from, const Vec3& to) {
        // The point's height above the plane cancels out here. A zero normal fails the strict
        // comparison, so a triangle without area covers nothing.
        return glm::dot(glm::cross(to - from, point - from), normal) > 0;
    };
    return isInside(triangle.a, triangle.b) && isInside(triangle.b, triangle.c) && isInside(triangle.c, triangle.a);
}

Vec3 ClosestOnSegment(const Vec3& from, const Vec3& to, const Vec3& point) {
    const float lengthSquared = LengthSquared(to - from);
    // A segment without length would otherwise divide by zero.
    return lengthSquared > 0 ? Lerp(from, to, glm::dot(point - from, to - from) / lengthSquared) : from;
}

/// The first `t` >= 0 at which `offset + t * velocity` comes within `radius` of zero.
std::optional<float> TimeToReach(const Vec3& offset, const Vec3& velocity, float radius) {
    const float approach = -glm::dot(offset, velocity);
    // Also catches a zero velocity, which would divide by zero below.
    if (approach <= 0)
        return std::nullopt;
    const float speedSquared = LengthSquared(velocity);
    const float nearest = approach / speedSquared;
    // What is left of the squared radius at the closest approach; negative means a miss. With
    // offset (-5, 3, 0), velocity (1, 0, 0) and radius 5, the closest approach is at 5, the slack
    // is 25 - 9 = 16, and the touch comes at 5 - 4 = 1.
    const float slack = radius * radius - LengthSquared(offset + velocity * nearest);
    const float time = nearest - std::sqrt(std::max(slack, 0.0f) / speedSquared);
    return slack >= 0 && time >= 0 ? std::optional(time) : std::nullopt;
}

/// Leaves the edge's two ends to the corners.
std::optional<float> SweepAgainstEdge(const Ray& path, float radius, const Vec3& from, const Vec3& to) {
    const Vec3 axis = Normalized(to - from);
    // Without the part along the edge, meeting an endless cylinder becomes the problem
    // `TimeToReach` solves, and its result still measures the full path.
    const auto across = [&](const Vec3& vector) { return vector - axis * glm::dot(vector, axis); };
    const std::optional<float> distance = TimeToReach(across(path.origin - from), across(path.direction), radius);
    if (!distance)
        return std::nullopt;
    const float along = glm::dot(path.At(*distance) - from, axis);
    return along >= 0 && along <= glm::distance(from, to) ? distance : std::nullopt;
}

std::optional<float> SweepAgainstFace(const Ray& path, float radius, const Triangle& triangle) {
    const Vec3 normal = triangle.Normal();
    const float height = glm::dot(path.origin - triangle.a, normal);
    // The sign makes approaching the plane positive from either side.
    const float descent = glm::dot(path.direction, normal) * (height > 0 ? -1.0f : 1.0f);
    // A sphere that already reaches the plane without touching the triangle can only meet an edge
    // or a corner first.
    if (descent <= 0 || std::abs(height) < radius)
        return std::nullopt;
    // From height 5 with radius 1 and a descent of 0.5, the centre travels 4 / 0.5 = 8.
    const float distance = (std::abs(height) - radius) / descent;
    return Covers(triangle, normal, path.At(distance)) ? std::optional(distance) : std::nullopt;
}

} // namespace

Vec3 Triangle::Normal() const {
    const Vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    return length > 0 ? cross / length : Vec3(0);
}

Triangle Triangle::Transformed(const Mat4& matrix) const {
    return {TransformPoint(matrix, a), TransformPoint(matrix, b), TransformPoint(matrix, c)};
}

Vec3 Triangle::ClosestPoint(const Vec3& point) const {
    // Without area this fails, and the edges below give the answer.
    if (const Vec3 normal = Normal(); Covers(*this, normal, point))
        return point - normal * glm::dot(point - a, normal);
    Vec3 closest = ClosestOnSegment(a, b, point);
    for (const Vec3& other : {ClosestOnSegment(b, c, point), ClosestOnSegment(c, a, point)}) {
        if (LengthSquared(other - point) < LengthSquared(closest - point))
            closest = other;
    }
    return closest;
}

std::optional<float> Triangle::CastRay(const Vec3& origin, const Vec3& direction) const {
    const Vec3 normal = glm::cross(b - a, c - a);
    const float facing = -glm::dot(direction, normal);
    // Rejects rays from behind or parallel to the plane, and triangles without area, so the
    // division below is by a positive number.
    if (facing <= 0)
        return std::nullopt;

    // The hit's weights for b and c, and its distance, all times `facing`.
    const Vec3 sweep = glm::cross(origin - a, direction);
    // For a = (0, 0, 0), b = (1, 0, 0), c = (0, 1, 0), origin (0.25, 0.5, 2) and direction (0, 0,
    // -2), `facing` is 2, the weights are 0.5 and 1, and the distance is 2. Divided by `facing`,
    // that is 0.25, 0.5 and 1.
    const float towardB = glm::dot(c - a, sweep);
    const float towardC = -glm::dot(b - a, sweep);
    const float distance = glm::dot(origin - a, normal);
    const float tolerance = facing * EdgeTolerance;
    if (towardB >= -tolerance && towardC >= -tolerance && towardB + towardC <= facing + tolerance && distance >= 0)
        return distance / facing;
    return std::nullopt;
}

std::optional<float> Triangle::SweepSphere(const Ray& path, float radius) const {
    // Must come first: the tests below find only touches still ahead, and would miss a sphere that
    // starts in contact.
    if (glm::distance(ClosestPoint(path.origin), path.origin) <= radius)
        return 0;
    std::optional<float> first = SweepAgainstFace(path, radius, *this);
    const auto consider = [&](std::optional<float> distance) {
        if (distance && (!first || *distance < *first))
            first = distance;
    };
    for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)}) {
        consider(SweepAgainstEdge(path, radius, from, to));
        // Each corner is the start of exactly one edge, so all three are tested once.
        consider(TimeToReach(path.origin - from, path.direction, radius));
    }
    return first;
}

} // namespace engine
