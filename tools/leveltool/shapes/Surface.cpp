/*
 * Assembles triangles into surfaces and measures, bounds, blends and clips them. The builders for
 * quads, fans and bands all end in AddTriangle, so winding and the dropping of empty triangles are
 * settled in that one place. Nothing is stored between calls; each builder only appends to the
 * surface it is given.
 */
#include "leveltool/shapes/Surface.h"

#include "engine/collision/Triangle.h"

namespace peelbox::leveltool {

void AddTriangle(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec3 area = AreaVector({a, b, c});
    // Collapsed corners are ordinary input: a quad with two equal neighbours still yields its
    // other triangle, and one with no area yields nothing.
    if (glm::length(area) < 1e-7f)
        return;
    const bool facesOut = glm::dot(area, a.normal + b.normal + c.normal) >= 0;
    surface.push_back(facesOut ? Triangle{a, b, c} : Triangle{a, c, b});
}

void AddQuad(Surface& surface, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(surface, a, b, c);
    AddTriangle(surface, a, c, d);
}

void AddFan(Surface& surface, const std::vector<Vertex>& polygon) {
    for (size_t i = 2; i < polygon.size(); ++i)
        AddTriangle(surface, polygon[0], polygon[i - 1], polygon[i]);
}

void AddBand(Surface& surface, const std::vector<Vertex>& first, const std::vector<Vertex>& second) {
    // The first row sets the count, so an empty one adds nothing. A sweep relies on this for its
    // first ring, which has no predecessor.
    for (size_t i = 1; i < first.size(); ++i)
        AddQuad(surface, first[i - 1], first[i], second[i], second[i - 1]);
}

Vec3 AreaVector(const Triangle& triangle) {
    const Vec3 corner = triangle[0].position;
    return glm::cross(triangle[1].position - corner, triangle[2].position - corner) * 0.5f;
}

Vec3 Middle(const Triangle& triangle) {
    return (triangle[0].position + triangle[1].position + triangle[2].position) / 3.0f;
}

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 along = to - from;
    // The floor prevents a division by zero for a segment of no length; the share is then 0 and
    // the distance is measured to its start.
    const float share = glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-12f);
    return glm::distance(point, from + along * glm::clamp(share, 0.0f, 1.0f));
}

float DistanceTo(const Triangle& triangle, Vec3 point) {
    const engine::Triangle corners{triangle[0].position, triangle[1].position, triangle[2].position};
    return glm::distance(point, corners.ClosestPoint(point));
}

Bounds BoundsOf(const Triangle& triangle) {
    Bounds extent;
    for (const Vertex& vertex : triangle)
        extent.Add(vertex.position);
    return extent;
}

Bounds BoundsOf(const Surface& surface) {
    Bounds extent;
    for (const Triangle& triangle : surface)
        extent.Add(BoundsOf(triangle));
    return extent;
}

Vertex Mix(const Vertex& a, const Vertex& b, float share) {
    return {glm::mix(a.position, b.position, share), UnitOr(glm::mix(a.normal, b.normal, share), a.normal),
            glm::mix(a.colour, b.colour, share), glm::mix(a.uv, b.uv, share), glm::mix(a.along, b.along, share)};
}

// Walks each edge once, keeping inner corners and adding a point at each crossing. With distances
// of -1 and 3 the crossing lies -1 / (-1 - 3) = 0.25 of the way from the inner end, whichever way
// the edge is walked. An empty polygon stays empty.
std::vector<Vertex> Clipped(const std::vector<Vertex>& polygon, const Plane& plane) {
    std::vector<Vertex> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        const float start = plane.Distance(from.position);
        const float end = plane.Distance(to.position);
        if (start <= 0)
            kept.push_back(from);
        // Always measured from the inner end, so that both triangles of an edge get the very same point.
        if (start <= 0 && end > 0)
            kept.push_back(Mix(from, to, start / (start - end)));
        else if (start > 0 && end <= 0)
            kept.push_back(Mix(to, from, end / (end - start)));
    }
    return kept;
}

} // namespace peelbox::leveltool
