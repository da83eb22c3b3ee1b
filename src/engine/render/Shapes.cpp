/*
 * Builds solids as grids of vertices that are joined into triangles. A box is made of separate
 * sides; a cylinder, tube or sphere is a profile turned about Y by `MakeLathe`; an extrusion is a
 * wall along an outline, closed by two triangulated caps. `Shade` gives profiles and outlines
 * their normals. A builder adds its vertices row by row and must call `JoinGrid` right after,
 * since that takes the last ones added. `AddTriangle` finds the winding from the normals, so the
 * builders need not care about it.
 */
#include "engine/render/Shapes.h"

#include "engine/core/Lists.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

constexpr float SmoothBendDegrees = 50;
// The pieces in a quarter turn of bevel. Each bends by 30 degrees, which is below the smooth
// limit, so bevels look round.
constexpr int BevelSteps = 3;
constexpr float Tiny = 1e-6f;
// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float NoArea = 1e-9f;

/// A point of a profile or an outline. A sharp corner is there twice, with the normal of each of its sides.
struct PathPoint {
    Vec2 position;
    Vec2 normal;
    /// Moving the point by this moves both of its sides outward by one unit.
    Vec2 miter;
};

// Positive when `b` lies counter-clockwise from `a`.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Keeps the length: going up, (0, 2), gives (2, 0).
Vec2 RightOf(Vec2 direction) {
    return {direction.y, -direction.x};
}

Vec2 OnCircle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Drops neighbours that nearly coincide, as a side without length has no direction to take a
// normal from. A closed path joins its end to its start by itself, so there a last point equal to
// the first goes too.
std::vector<Vec2> WithoutRepeats(std::span<const Vec2> points, bool closed) {
    const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-4f; };
    std::vector<Vec2> kept(points.begin(), points.end());
    kept.erase(std::unique(kept.begin(), kept.end(), same), kept.end());
    if (closed && kept.size() > 1 && same(kept.front(), kept.back()))
        kept.pop_back();
    return kept;
}

/// The outside is on the path's right.
std::vector<PathPoint> Shade(const std::vector<Vec2>& points, bool closed) {
    std::vector<PathPoint> path;
    const int count = Count(points);
    for (int i = 0; i < count; ++i) {
        // These keep the length of their sides, which is what weights the smooth normal below. The
        // ends of an open path have one side only and use it twice.
        Vec2 before = RightOf(points[i] - points[(i + count - 1) % count]);
        Vec2 after = RightOf(points[(i + 1) % count] - points[i]);
        if (!closed && i == 0)
            before = after;
        if (!closed && i == count - 1)
            after = before;
        const float bend = glm::dot(Normalized(before), Normalized(after));
        // At a right angle with normals (1, 0) and (0, 1) the bend is 0 and the miter (1, 1),
        // which moves both sides by one. The lower limit on the divisor keeps the miter of a very
        // sharp point under 3 units long.
        const Vec2 miter = (Normalized(before) + Normalized(after)) / std::max(1 + bend, 0.25f);
        if (bend > std::cos(SmoothBendDegrees * RadiansPerDegree)) {
            // The longer side has more say, which keeps a wall flat up to its bevel.
            path.push_back({points[i], Normalized(before + after), miter});
        } else {
            // The two share a position, so the strip that a grid makes between them has no area
            // and `AddTriangle` leaves it out.
            path.push_back({points[i], Normalized(before), miter});
            path.push_back({points[i], Normalized(after), miter});
        }
    }
    return path;
}

void AddVertex(MeshData& mesh, const Vec3& position, const Vec3& normal, Vec2 uv) {
    mesh.positions.push_back(position);
    mesh.normals.push_back(normal);
    mesh.uv0.push_back(uv);
}

/// Its front goes where its corners' normals point; one without an area is left out.
void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // Done before the check for area, so that the mesh has its submesh even if no triangle is
    // kept.
    mesh.submeshes.resize(1);
    const Vec3 front = glm::cross(mesh.positions[b] - mesh.positions[a], mesh.positions[c] - mesh.positions[a]);
    if (glm::length(front) < NoArea)
        return;
    if (glm::dot(front, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) < 0)
        std::swap(b, c);
    mesh.submeshes[0].insert(mesh.submeshes[0].end(), {a, b, c});
}

/// Joins the last `rows` times `columns` vertices, which were added row by row.
void JoinGrid(MeshData& mesh, int rows, int columns) {
    const int first = Count(mesh.positions) - rows * columns;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = first + row * columns + column;
            // Two triangles per cell: 6 rows of 6 vertices give 50.
            AddTriangle(mesh, corner, corner + 1, corner + columns);
            AddTriangle(mesh, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

/// Where a side of a box is cut along one axis: each side carries half of the rounded edge.
std::vector<float> BoxCuts(float half, float bevel) {
    if (bevel <= 0)
        return {-half, half};
    const float flat = half - bevel;
    // With a half of 1 and a bevel of 0.2 the cuts are at 0.8, about 0.883 and 1. Seen from the
    // rounded edge's centre they lie 0, 22.5 and 45 degrees off the side's normal, so the steps
    // are even and the neighbouring side takes over at 45.
    const float between = flat + bevel * std::tan(Pi / 8);
    return {-half, -between, -flat, flat, between, half};
}

void AddBoxSide(MeshData& mesh, const Vec3& half, float bevel, const Vec3& normal, const Vec3& up) {
    const Vec3 right = glm::cross(normal, up);
    // `right` and `up` run along axes, so each product picks out the half size along its own.
    const Vec2 extent(glm::dot(glm::abs(right), half), glm::dot(glm::abs(up), half));
    const std::vector<float> rows = BoxCuts(extent.y, bevel);
    const std::vector<float> columns = BoxCuts(extent.x, bevel);
    for (const float y : rows) {
        for (const float x : columns) {
            const Vec3 point = normal * half + right * x + up * y;
            // The core is the nearest point of a box that is smaller by the bevel all round, and
            // the vertex goes one bevel away from it. In the middle of a side that leaves it in
            // place; near an edge it lands on the arc. This needs a bevel no larger than the
            // smallest half, as `MakeBox` ensures.
            const Vec3 core = glm::clamp(point, bevel - half, half - bevel);
            // Without a bevel the point is its own core and there is no direction to normalise.
            const Vec3 outward = bevel > 0 ? glm::normalize(point - core) : normal;
            // The coordinates come from the flat point, before rounding, and y is negated so that
            // v is 0 at the top.
            AddVertex(mesh, core + outward * bevel, outward, Vec2(x, -y) / glm::max(extent * 2.0f, Tiny) + 0.5f);
        }
    }
    JoinGrid(mesh, Count(rows), Count(columns));
}

void AddRoundedCorner(std::vector<Vec2>& points, Vec2 before, Vec2 corner, Vec2 after, float radius, int steps) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 out = Normalized(after - corner);
    // The angle has a sign: positive for a turn to the left, negative to the right.
    const float turn = std::atan2(Cross(in, out), glm::dot(in, out));
    if (radius <= 0 || std::abs(turn) < 0.01f) {
        points.push_back(corner);
        return;
    }
    const float tangent = std::tan(std::abs(turn) / 2);
    // How far from the corner the arc begins. At most half of each side is used, so the arcs at
    // both ends of a side cannot overlap. For a right angle and a radius of 0.1 it is 0.1, but on
    // a side 0.1 long only 0.05, which makes the arc's radius 0.05 too.
    const float reach =
        std::min({radius * tangent, glm::distance(corner, before) / 2, glm::distance(corner, after) / 2});
    // Runs from the arc's centre to its first point. The centre lies on the side towards which the
    // path turns, hence the sign.
    const Vec2 spoke = RightOf(in) * std::copysign(reach / tangent, turn);
    const Vec2 center = corner - in * reach - spoke;
    for (int step = 0; step <= steps; ++step) {
        // Turns the spoke step by step through the whole angle, which gives `steps` + 1 points
        // with both ends included.
        const Vec2 turned = OnCircle(turn * static_cast<float>(step) / static_cast<float>(steps));
        points.push_back(center + spoke * turned.x - RightOf(spoke) * turned.y);
    }
}

/// Cuts ears off a counter-clockwise outline, and returns three of its indices for each.
std::vector<int> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // `misses` counts the corners refused since the last cut. A square gives (3, 0, 1) and then
    // (1, 2, 3): after a cut the step passes over the corner that moved into the gap, so the cuts
    // are spread around the outline.
    for (int at = 0, misses = 0; Count(left) >= 3; at = (at + 1) % Count(left)) {
        const int before = left[(at + Count(left) - 1) % Count(left)];
        const int after = left[(at + 1) % Count(left)];
        const Vec2 a = outline[before];
        const Vec2 b = outline[left[at]];
        const Vec2 c = outline[after];
        const auto intrudes = [&](int index) {
            const Vec2 p = outline[index];
            // Points in the same place as a corner do not count, but one that lies on an edge
            // does.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An outline that crosses itself may have no ear, and must still come to an end.
        if ((Cross(b - a, c - b) <= 0 || std::ranges::any_of(left, intrudes)) && ++misses <= Count(left))
            continue;
        // Reached with a proper ear, or by force once more corners in a row were refused than are
        // left.
        triangles.insert(triangles.end(), {before, left[at], after});
        left.erase(left.begin() + at);
        misses = 0;
    }
    return triangles;
}

std::vector<Vec2> CounterClockwise(std::vector<Vec2> outline) {
    // The sum is twice the signed area, and negative for a clockwise outline. `Shade` needs the
    // outside on the right and `Triangulate` needs left turns, so both rely on this order.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i)
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0)
        std::ranges::reverse(outline);
    return outline;
}

/// `side` is -1 for the front and 1 for the back.
void AddCap(MeshData& mesh, const std::vector<Vec2>& outline, float z, float side) {
    // The cap gets vertices of its own, because its normals differ from those of the wall.
    const int first = Count(mesh.positions);
    for (const Vec2& point : outline)
        AddVertex(mesh, {point, z * side}, Forward * side, {});
    const std::vector<int> triangles = Triangulate(outline);
    for (std::size_t i = 0; i < triangles.size(); i += 3)
        AddTriangle(mesh, first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
}

/// Spreads the texture once over the mesh as it is seen from the front.
void ProjectFromFront(MeshData& mesh) {
    Bounds bounds;
    for (const Vec3& position : mesh.positions)
        bounds.Add(position);
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        // Both faces take u from x, so the back shows the picture mirrored.
        mesh.uv0[i] = {InverseLerp(bounds.min.x, bounds.max.x, mesh.positions[i].x),
                       InverseLerp(bounds.max.y, bounds.min.y, mesh.positions[i].y)};
    }
}

} // namespace

MeshData MakeQuad(Vec2 size) {
    MeshData mesh;
    // A quad is one side of a box without thickness, facing -Z.
    AddBoxSide(mesh, Vec3(size * 0.5f, 0), 0, -Forward, Up);
    return mesh;
}

MeshData MakeBox(const Vec3& size, float bevel) {
    const Vec3 half = size * 0.5f;
    const float radius = Clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    MeshData mesh;
    // For the top and bottom `Up` is parallel to the normal and their cross product would be zero,
    // so another axis serves as up.
    for (const Vec3& normal : {-Forward, Forward, -Right, Right, Up, -Up})
        AddBoxSide(mesh, half, radius, normal, normal.y == 0 ? Up : Forward * normal.y);
    return mesh;
}

MeshData MakeSphere(float radius, int segments) {
    // With 24 segments there are 12 rings from pole to pole.
    const int rings = std::max(segments / 2, 4);
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring)
        profile.push_back(OnCircle(Pi * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f)) * radius);
    // The cosine at the poles is not exactly zero in floating point. On the axis the triangles
    // there collapse and are left out.
    profile.front().x = profile.back().x = 0;
    MeshData mesh = MakeLathe(profile, segments);
    // On a sphere the exact normal is the direction from the centre, better than what the
    // profile's straight pieces give.
    std::ranges::transform(mesh.positions, mesh.normals.begin(), Normalized<Vec3>);
    return mesh;
}

MeshData MakeCylinder(float radius, float height, float bevel, int segments) {
    const float half = height / 2;
    std::vector<Vec2> profile{{0, -half}};
    // The neighbour is put beyond the axis, at -radius, because an arc may use half of a side.
    // With a radius of 0.5 the side is 1 long and the bevel may reach the axis; measured from the
    // axis it would stop at 0.25.
    AddRoundedCorner(profile, {-radius, -half}, {radius, -half}, {radius, half}, bevel, BevelSteps);
    AddRoundedCorner(profile, {radius, -half}, {radius, half}, {-radius, half}, bevel, BevelSteps);
    profile.emplace_back(0, half);
    return MakeLathe(profile, segments);
}

MeshData MakeTube(float radius, float innerRadius, float height, float bevel, int segments) {
    const float half = height / 2;
    const Vec2 corners[] = {{innerRadius, -half}, {radius, -half}, {radius, half}, {innerRadius, half}};
    std::vector<Vec2> profile = RoundCorners(corners, bevel, BevelSteps);
    // It begins and ends in the middle of the inner wall, where the seam does not show.
    profile.emplace(profile.begin(), innerRadius, 0);
    // The profile is passed on as an open path, so this repeat of the first point is kept and
    // closes the inner wall.
    profile.emplace_back(innerRadius, 0);
    return MakeLathe(profile, segments);
}

MeshData MakeLathe(std::span<const Vec2> profile, int segments) {
    MeshData mesh;
    const std::vector<PathPoint> path = Shade(WithoutRepeats(profile, false), false);
    if (path.size() < 2)
        return mesh;
    const auto [lowest, highest] = std::ranges::minmax(profile, {}, [](Vec2 point) { return point.y; });
    for (const PathPoint& point : path) {
        // The last column repeats the first with u at 1, so 24 segments give 25 columns and the
        // texture does not run backwards across the seam. The remainder below puts both at exactly
        // the same place, which leaves no crack.
        for (int segment = 0; segment <= segments; ++segment) {
            const float u = static_cast<float>(segment) / static_cast<float>(segments);
            const Vec2 way = OnCircle(2 * Pi * static_cast<float>(segment % segments) / static_cast<float>(segments));
            // x is the distance from the axis. The same turn serves positions and normals.
            const auto turned = [&](Vec2 flat) { return Vec3(flat.x * way.x, flat.y, flat.x * way.y); };
            AddVertex(mesh, turned(point.position), turned(point.normal),
                      {u, InverseLerp(highest.y, lowest.y, point.position.y)});
        }
    }
    JoinGrid(mesh, Count(path), segments + 1);
    return mesh;
}

MeshData MakeExtrusion(std::span<const Vec2> outline, float depth, float bevel) {
    MeshData mesh;
    std::vector<PathPoint> path = Shade(CounterClockwise(WithoutRepeats(outline, true)), true);
    if (path.size() < 3)
        return mesh;
    // Closes the wall. The first entry carries the normal of the side that leads into it, which is
    // the one the last side needs.
    path.push_back(path.front());
    const float radius = Clamp(bevel, 0.0f, depth / 2);
    const int steps = radius > 0 ? BevelSteps : 0;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // The rows run from the front face to the back. With a depth of 0.2 and a bevel of
            // 0.02 the first is at z -0.1, inset by 0.02, and the fourth at -0.08 on the outline
            // itself; the back mirrors them. Without a bevel there is one row per side, at angle
            // 0.
            const Vec2 slope = OnCircle(Pi / 2 * static_cast<float>(side < 0 ? steps - step : step) / BevelSteps);
            const float z = side * (depth / 2 - radius * (1 - slope.y));
            for (const PathPoint& point : path) {
                AddVertex(mesh, {point.position - point.miter * radius * (1 - slope.x), z},
                          {point.normal * slope.x, side * slope.y}, {});
            }
        }
    }
    JoinGrid(mesh, 2 * (steps + 1), Count(path));

    std::vector<Vec2> face;
    face.reserve(path.size());
    // The same inset as the outermost wall rows, so the caps meet the wall. Doubled corners and
    // the closing point are dropped before triangulating.
    for (const PathPoint& point : path)
        face.push_back(point.position - point.miter * radius);
    for (const float side : {-1.0f, 1.0f})
        AddCap(mesh, WithoutRepeats(face, true), depth / 2, side);
    // This has to follow the caps, since it measures all vertices and replaces their empty
    // coordinates.
    ProjectFromFront(mesh);
    return mesh;
}

std::vector<Vec2> RoundCorners(std::span<const Vec2> outline, float radius, int steps) {
    std::vector<Vec2> rounded;
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i)
        AddRoundedCorner(rounded, outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count], radius,
                         steps);
    // Arcs that meet in the middle of a side share a point, which is dropped here.
    return WithoutRepeats(rounded, true);
}

} // namespace engine
