/*
 * Builds, adjusts, triangulates and measures flat outlines. Most of the work rests on CornerAt,
 * which gives the side normals, the mitre and the turn at a point; insetting, the convexity test
 * and rounding all read them. Those signs hold for counter-clockwise outlines, so points of
 * unknown direction should pass through Tidied first. RoundedRim keeps core and offset apart, so
 * that a caller can place the rim at a radius of its choice.
 */
#include "leveltool/shapes/Polygon.h"

#include <algorithm>
#include <numeric>

namespace peelbox::leveltool {
namespace {

/// Radians; a gentler bend is part of a curve, and is shaded smoothly.
constexpr float SmallestCorner = 0.5f;
// An ear smaller than this may be clipped even though it fails the test, once a full round has
// found nothing better.
constexpr float KinkArea = 0.03f;

struct Corner {
    Vec2 normalBefore;
    Vec2 normalAfter;
    /// Moves both sides outward by one unit.
    Vec2 mitre;
    /// Radians, negative at an inner corner.
    float turn;
};

// Turns the side a quarter clockwise, which points outward when the outline runs
// counter-clockwise: a bottom side going right gives (0, -1). Coinciding points give (1, 0).
Vec2 OutwardNormal(Vec2 from, Vec2 to) {
    return UnitOr(Vec2(to.y - from.y, from.x - to.x), Vec2(1, 0));
}

// For a square's lower right corner the normals (0, -1) and (1, 0) give the mitre (1, -1), which
// shifts both sides by one unit. The floor of 0.05 stops the mitre from growing without limit
// where the outline doubles back.
Corner CornerAt(const Polygon& polygon, size_t index) {
    const size_t count = polygon.size();
    const Vec2 before = OutwardNormal(polygon[(index + count - 1) % count], polygon[index]);
    const Vec2 after = OutwardNormal(polygon[index], polygon[(index + 1) % count]);
    const float cosine = glm::dot(before, after);
    return {before, after, (before + after) / std::max(1 + cosine, 0.05f), std::atan2(Cross(before, after), cosine)};
}

Vec2 Rotated(Vec2 vector, float angle) {
    return vector * std::cos(angle) + Vec2(-vector.y, vector.x) * std::sin(angle);
}

// An ear must not turn inward, and no remaining point may lie in or on its triangle. Points that
// share a position with one of its corners do not count, or a repeated point would block its own
// ear.
bool IsEar(const Polygon& polygon, const std::vector<size_t>& left, std::array<size_t, 3> ear) {
    const Vec2 a = polygon[ear[0]];
    const Vec2 b = polygon[ear[1]];
    const Vec2 c = polygon[ear[2]];
    if (Cross(b - a, c - b) < 0)
        return false;
    return std::ranges::none_of(left, [&](size_t other) {
        const Vec2 p = polygon[other];
        return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
               Cross(a - c, p - c) >= 0;
    });
}

} // namespace

// Sums the signed triangles between the origin and each side; a unit square run counter-clockwise
// gives 1.
float SignedArea(const Polygon& polygon) {
    float area = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
        area += Cross(polygon[i], polygon[(i + 1) % polygon.size()]) / 2;
    return area;
}

// Repeats are removed first, including an end point that closes the outline by repeating the
// start. Fewer than three distinct points have no area and so throw, as does a figure of eight
// whose halves cancel.
Polygon Tidied(Polygon polygon) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
    polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
    while (polygon.size() > 1 && same(polygon.front(), polygon.back()))
        polygon.pop_back();
    const float area = SignedArea(polygon);
    if (std::abs(area) < 1e-8f)
        throw LevelError("the points enclose nothing");
    if (area < 0)
        std::ranges::reverse(polygon);
    return polygon;
}

Polygon Rectangle(Vec2 size) {
    const Vec2 half = size * 0.5f;
    return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

// The radius is capped at half the shorter side. A 4 by 2 rectangle with radius 3 gets radius 1,
// and its four arcs of five points meet in pairs at the ends; Tidied removes those two repeats and
// leaves 18 points.
Polygon RoundedRectangle(Vec2 size, float radius) {
    if (radius <= 0)
        return Rectangle(size);
    radius = std::min(radius, 0.5f * std::min(size.x, size.y));
    Polygon rounded;
    for (const RimPoint& point : RoundedRim(Rectangle(size), radius, 4))
        rounded.push_back(point.core + point.offset * radius);
    return Tidied(rounded);
}

Polygon RegularPolygon(Vec2 size, int sides) {
    Polygon polygon;
    const float step = 2 * HalfTurn / static_cast<float>(sides);
    // The half step puts two corners level at the bottom. The corners lie on the ellipse, so four
    // sides at size 1 make a square only 0.707 wide.
    for (int i = 0; i < sides; ++i)
        polygon.push_back(Rotated({0, -0.5f}, step * (static_cast<float>(i) + 0.5f)) * size);
    return polygon;
}

// Each pass replaces a side by the points at its quarter and three quarters, which doubles the
// number of points, open or closed. A point listed twice forms a side without length, whose two
// new points fall on the same spot, and so it survives. An open line must not be empty.
Polygon Smoothed(Polygon points, int passes, bool isClosed) {
    for (int pass = 0; pass < passes; ++pass) {
        Polygon cut;
        if (!isClosed)
            cut.push_back(points.front());
        for (size_t i = 0; i < points.size() - (isClosed ? 0 : 1); ++i) {
            const Vec2 next = points[(i + 1) % points.size()];
            cut.push_back(glm::mix(points[i], next, 0.25f));
            cut.push_back(glm::mix(points[i], next, 0.75f));
        }
        if (!isClosed)
            cut.push_back(points.back());
        points = cut;
    }
    return points;
}

Polygon CornersOnly(const Polygon& polygon) {
    Polygon corners;
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (std::abs(CornerAt(polygon, i).turn) > 1e-3f)
            corners.push_back(polygon[i]);
    }
    return corners;
}

// Keeps the number and order of points. The distance should stay below half the narrowest width,
// as the cap in Scaled provides, or opposite sides pass each other.
Polygon Inset(const Polygon& polygon, float distance) {
    Polygon inset;
    for (size_t i = 0; i < polygon.size(); ++i)
        inset.push_back(polygon[i] - CornerAt(polygon, i).mitre * distance);
    return inset;
}

bool IsConvex(const Polygon& polygon) {
    for (size_t i = 0; i < polygon.size(); ++i) {
        if (CornerAt(polygon, i).turn < -1e-3f)
            return false;
    }
    return true;
}

// Clips ears until two points are left, and returns indices into the given polygon with its
// direction preserved. Stepping on after a clip skips a point, so ears are spread round the
// outline: a square gives {3, 0, 1} and then {1, 2, 3}.
std::vector<std::array<size_t, 3>> Triangulate(const Polygon& polygon) {
    std::vector<size_t> left(polygon.size());
    std::iota(left.begin(), left.end(), size_t{0});
    std::vector<std::array<size_t, 3>> triangles;
    for (size_t at = 0, misses = 0; left.size() > 2; ++at) {
        const size_t count = left.size();
        at %= count;
        const std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
        const bool isKink = std::abs(SignedArea({polygon[ear[0]], polygon[ear[1]], polygon[ear[2]]})) < KinkArea;
        // With five points left, small kinks are accepted after six misses in a row, and the
        // eleventh miss throws.
        if (count == 3 || IsEar(polygon, left, ear) || (misses > count && isKink)) {
            triangles.push_back(ear);
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else if (++misses > 2 * count) {
            throw LevelError("the outline crosses itself");
        }
    }
    return triangles;
}

PolygonReading ReadPolygon(const Polygon& polygon, Vec2 point) {
    float nearest = Far;
    Vec2 away{};
    Vec2 side{};
    bool isInside = false;
    Vec2 from = polygon.back();
    for (const Vec2& to : polygon) {
        const Vec2 edge = to - from;
        const Vec2 offset = point - from;
        // Clamping keeps the nearest point on the side itself; the tiny floor avoids dividing by
        // zero at repeated points.
        const float share = glm::clamp(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-12f), 0.0f, 1.0f);
        const Vec2 gap = offset - edge * share;
        if (const float squared = glm::dot(gap, gap); squared < nearest) {
            nearest = squared;
            away = gap;
            side = edge;
        }
        // Counts the sides that cross the point's height to its right; an odd number means inside.
        // Comparing both ends with the same strict test counts a shared corner once.
        if ((from.y > point.y) != (to.y > point.y) && (Cross(edge, offset) > 0) == (edge.y > 0))
            isInside = !isInside;
        from = to;
    }
    const float distance = isInside ? -std::sqrt(nearest) : std::sqrt(nearest);
    // Inside, the negative distance flips the direction so that it still points outward. Within
    // 0.0001 of the outline the gap is too short to give a direction, so the side's normal stands
    // in.
    return {distance, nearest > 1e-8f ? away / distance : OutwardNormal({}, side)};
}

// Gives a gentle bend one point, an inner corner two points in one place with different normals,
// so that it shades as a crease, and an outer corner an arc about the inset point.
std::vector<RimPoint> RoundedRim(const Polygon& polygon, float radius, int stepsPerQuarter) {
    std::vector<RimPoint> rim;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner corner = CornerAt(polygon, i);
        const Vec2 core = polygon[i] - corner.mitre * radius;
        if (std::abs(corner.turn) < SmallestCorner) {
            rim.push_back({core, corner.mitre, glm::normalize(corner.mitre)});
        } else if (corner.turn < 0) {
            rim.push_back({core, corner.mitre, corner.normalBefore});
            rim.push_back({core, corner.mitre, corner.normalAfter});
        } else {
            const float quarters = corner.turn / QuarterTurn;
            // At four steps per quarter, a right angle takes four steps and five points, and a 60
            // degree turn three steps and four points. An arc has at least two steps, so it has a
            // point marked as corner.
            const int steps =
                std::max(2, static_cast<int>(std::lround(quarters * static_cast<float>(stepsPerQuarter))));
            for (int step = 0; step <= steps; ++step) {
                const float angle = corner.turn * static_cast<float>(step) / static_cast<float>(steps);
                const Vec2 normal = Rotated(corner.normalBefore, angle);
                rim.push_back({core, normal, normal, step > 0 && step < steps});
            }
        }
    }
    return rim;
}

} // namespace peelbox::leveltool
