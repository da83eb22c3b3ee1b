#pragma once

#include "leveltool/Basics.h"

#include <array>
#include <vector>

namespace peelbox::leveltool {

/// A closed outline that does not cross itself. Functions expect it counter-clockwise.
using Polygon = std::vector<Vec2>;

inline float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Negative for an outline that runs clockwise.
float SignedArea(const Polygon& polygon);
/// Counter-clockwise, and without repeated points.
Polygon Tidied(Polygon polygon);
Polygon Rectangle(Vec2 size);
Polygon RoundedRectangle(Vec2 size, float radius);
/// Fills an ellipse of this size, with one side lying flat at the bottom.
Polygon RegularPolygon(Vec2 size, int sides);
/// Cuts every corner `passes` times. A point that is listed twice stays sharp; so do the ends of an open line.
Polygon Smoothed(Polygon points, int passes, bool isClosed);
/// Without the points that lie in line with their neighbours, which would crowd a rounded corner.
Polygon CornersOnly(const Polygon& polygon);
Polygon Inset(const Polygon& polygon, float distance);
bool IsConvex(const Polygon& polygon);
/// Small kinks, such as insetting leaves at a tight corner, are passed over. Throws if the outline crosses itself.
std::vector<std::array<size_t, 3>> Triangulate(const Polygon& polygon);

/// How far a point lies outside a polygon (negative inside), and the direction in which that grows.
struct PolygonReading {
    float distance = 0;
    Vec2 normal{};
};
PolygonReading ReadPolygon(const Polygon& polygon, Vec2 point);

/// A point on an outline with rounded corners; it lies at `core + offset * radius`.
struct RimPoint {
    Vec2 core{};
    Vec2 offset{};
    Vec2 normal{};
    /// Inside a corner's arc, as opposed to at either end of it.
    bool isCorner = false;
};
std::vector<RimPoint> RoundedRim(const Polygon& polygon, float radius, int stepsPerQuarter);

} // namespace peelbox::leveltool
