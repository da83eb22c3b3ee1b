/*
 * Keeps each solid in two ways: as a skin of triangles for drawing, and as rounded cores that give
 * the distance to any point. The constructor sweeps the form, applies stretch and taper, and
 * places the result; readings undo these steps in reverse. Cut trims the skin and also records its
 * plane, so that later readings respect it. ScaleAt and Bend serve both sides and must stay in
 * agreement, or the distances would no longer match what is drawn.
 */
#include "leveltool/shapes/Solid.h"

#include <algorithm>
#include <utility>

namespace peelbox::leveltool {
namespace {

constexpr float CutBevel = 0.035f;

/// What is inside both; outside both, the way round their common edge is a curve.
Reading Intersect(const Reading& a, const Reading& b) {
    // Inside at least one of the two, the larger distance decides. Outside both, 0.3 and 0.4
    // combine to 0.5, the distance to the shared edge when the faces are at right angles.
    if (a.distance <= 0 || b.distance <= 0)
        return a.distance > b.distance ? a : b;
    return {std::sqrt(a.distance * a.distance + b.distance * b.distance),
            UnitOr(a.normal * a.distance + b.normal * b.distance, a.normal)};
}

/// The section of a ring lies wholly on one side of its axis.
bool IsConvexForm(const Form& form) {
    // Cutting a ring can open two separate faces even if its section is convex, so it must not be
    // closed as one.
    const bool isRing =
        form.sweep == Form::Sweep::Spun && std::ranges::all_of(form.outline, [](Vec2 p) { return p.x > 0; });
    return !isRing && IsConvex(form.outline);
}

/// Two neighbouring points on the edge of a cut.
using CutEdge = std::array<Vertex, 2>;

/// Takes one closed run of edges out of `edges`, each turned to begin where the one before it ends.
std::vector<CutEdge> TakeLoop(std::vector<CutEdge>& edges) {
    // An earlier cut's bevel leaves a crack at a sharp corner.
    constexpr float LongestGap = 3 * CutBevel;
    std::vector<CutEdge> loop{edges.back()};
    edges.pop_back();
    while (!edges.empty()) {
        const auto gap = [&](const Vertex& vertex) { return glm::distance(vertex.position, loop.back()[1].position); };
        const auto edgeGap = [&](const CutEdge& edge) { return std::min(gap(edge[0]), gap(edge[1])); };
        // The edges come in no useful order or direction, so the nearest free end is taken next
        // and turned round if needed. Once the rest is more than 0.105 away, it belongs to another
        // loop.
        const auto next = std::ranges::min_element(edges, {}, edgeGap);
        if (edgeGap(*next) > LongestGap)
            break;
        loop.push_back(gap((*next)[0]) <= gap((*next)[1]) ? *next : CutEdge{(*next)[1], (*next)[0]});
        edges.erase(next);
    }
    return loop;
}

// Fills the flat middle of a cut. Right, up and the plane's normal form a right-handed set, so a
// counter-clockwise outline faces outward.
void FillFace(Surface& skin, const std::vector<Vec3>& rim, const Plane& plane, Vec3 colour, bool isConvex) {
    const Vec3 right = UnitOr(glm::cross(plane.normal, Vec3(0, 1, 0)), Vec3(1, 0, 0));
    const Vec3 up = glm::cross(plane.normal, right);
    const auto corner = [&](Vec2 place) {
        return Vertex{plane.normal * plane.offset + right * place.x + up * place.y, plane.normal, colour, {place.x, 0}};
    };
    Polygon outline;
    Bounds extent;
    for (const Vec3& point : rim) {
        outline.emplace_back(glm::dot(point, right), glm::dot(point, up));
        extent.Add(Vec3(outline.back(), 0));
    }
    if (isConvex) {
        const Vec2 middle = extent.Center();
        // A convex face needs only the angle of each point about the middle, so its rim may arrive
        // unsorted.
        std::ranges::stable_sort(outline, {}, [&](Vec2 p) { return std::atan2(p.y - middle.y, p.x - middle.x); });
        for (size_t i = 0; i < outline.size(); ++i)
            AddTriangle(skin, corner(middle), corner(outline[i]), corner(outline[(i + 1) % outline.size()]));
        return;
    }
    // Scraps of less than about 0.0012 stay open; passing them on could make Tidied or Triangulate
    // throw.
    if (std::abs(SignedArea(outline)) < CutBevel * CutBevel)
        return;
    outline = Tidied(outline);
    for (const auto& [a, b, c] : Triangulate(outline))
        AddTriangle(skin, corner(outline[a]), corner(outline[b]), corner(outline[c]));
}

// Joins the trimmed skin to the cut plane with a sloping band and then fills the face. The edges
// lie one CutBevel below the plane.
void CloseCut(Surface& skin, std::vector<CutEdge> edges, const Plane& plane, Vec3 colour, bool isConvex) {
    const auto inward = [&](const Vertex& vertex) {
        const Vec3 outward = UnitOr(Flatten(vertex.normal, plane.normal), Vec3(0));
        Vertex moved = vertex;
        // Moves up to the plane and inward by the same amount, 0.035 each way, which makes a bevel
        // of 45 degrees.
        moved.position += (plane.normal - outward) * CutBevel;
        moved.normal = UnitOr(vertex.normal + plane.normal, plane.normal);
        moved.colour = Creased(colour) * 0.88f;
        return moved;
    };
    while (!edges.empty()) {
        std::vector<Vec3> rim;
        // A convex form hands over all edges at once, and the exchange empties the list so that
        // the outer loop ends.
        for (const auto& [from, to] : isConvex ? std::exchange(edges, {}) : TakeLoop(edges)) {
            AddQuad(skin, from, to, inward(to), inward(from));
            rim.insert(rim.end(), {inward(from).position, inward(to).position});
        }
        FillFace(skin, rim, plane, colour, isConvex);
    }
}

} // namespace

Solid::Solid(Form form, const Placement& placement, Vec3 colour)
    : _form(std::move(form)), _placement(placement), _colour(colour) {
    // A rounding of Bevel gives a sharp envelope, 1.5 times Bevel leaves half a Bevel, and beyond
    // twice Bevel the envelope matches the drawn rounding.
    const float blunt = std::max(_form.rounding - Bevel, 0.0f);
    // A bead is nothing but bevel, and must not be measured as the block it was rounded from.
    const float envelope = _form.rounding > 2 * Bevel ? _form.rounding : blunt;
    _envelope = {Inset(_form.outline, envelope), envelope};
    _drawn = {Inset(_form.outline, _form.rounding), _form.rounding};

    Surface swept = SweepForm(_form);
    const Bounds extent = BoundsOf(swept);
    // Both must be set before the loop below, since ScaleAt and Bend divide by the height and
    // measure from the bottom.
    _bottom = extent.min.y;
    _height = extent.Size().y;
    for (Triangle& triangle : swept) {
        for (Vertex& vertex : triangle) {
            // The normal goes first, because Bend needs the position before it is scaled and
            // placed.
            vertex.normal = _placement.basis * glm::normalize(Bend(vertex.position, vertex.normal));
            vertex.position = _placement.Apply(vertex.position * ScaleAt(vertex.position.y));
            vertex.colour *= colour;
        }
        AddTriangle(_skin, triangle[0], triangle[1], triangle[2]);
    }
    _bounds = BoundsOf(_skin);
}

// Trims the skin at a shoulder just short of the plane, leaving room for the bevel. Edges are
// collected from the new points on the shoulder; a triangle that merely touches it at one point
// adds none.
void Solid::Cut(const Plane& plane) {
    const Plane shoulder{plane.normal, plane.offset - CutBevel};
    Surface skin;
    std::vector<CutEdge> edges;
    for (const Triangle& triangle : _skin) {
        const std::vector<Vertex> kept = Clipped({triangle.begin(), triangle.end()}, shoulder);
        AddFan(skin, kept);
        std::vector<Vertex> fresh;
        for (const Vertex& vertex : kept) {
            if (std::abs(shoulder.Distance(vertex.position)) < 1e-5f)
                fresh.push_back(vertex);
        }
        if (fresh.size() >= 2)
            edges.push_back({fresh.front(), fresh.back()});
    }
    CloseCut(skin, std::move(edges), plane, _colour, IsConvexForm(_form));
    _skin = std::move(skin);
    _bounds = BoundsOf(_skin);
    // The full plane is stored, not the shoulder, so readings see a sharp edge where the skin has
    // a bevel.
    _cuts.push_back(plane);
}

void Solid::Shade(float brightness) {
    // Changed along with the skin so that faces closed by a later Cut match.
    _colour *= brightness;
    for (Triangle& triangle : _skin) {
        for (Vertex& vertex : triangle)
            vertex.colour *= brightness;
    }
}

Reading Solid::ReadEnvelope(Vec3 point) const {
    return Read(_envelope, point);
}

float Solid::Distance(Vec3 point) const {
    return Read(_drawn, point).distance;
}

Reading Solid::Read(const Core& core, Vec3 point) const {
    Vec3 local = _placement.Undo(point);
    // ScaleAt expects the height before stretching: with a stretch of 2, a point at height 1 is
    // looked up at 0.5.
    local /= ScaleAt(local.y / _form.stretch.y);
    const Reading plain = ReadForm(core, local);
    const Vec3 gradient = Bend(local, plain.normal);
    const float steepness = glm::length(gradient);
    // Turns the distance in the unscaled form into one in the model. With a stretch of 2
    // throughout, the gradient has length 0.5, so 0.3 becomes 0.6. Under a taper this is an
    // approximation.
    Reading reading{plain.distance / steepness, _placement.basis * (gradient / steepness)};
    for (const Plane& cut : _cuts)
        reading = Intersect(reading, {cut.Distance(point), cut.normal});
    return reading;
}

// Measures against the inset core and takes the rounding off at the end, which rounds the edges. A
// spun form is reduced to its section, using distance from the axis and height; other forms
// combine section and caps.
Reading Solid::ReadForm(const Core& core, Vec3 point) const {
    if (_form.sweep == Form::Sweep::Spun) {
        const Vec2 ground(point.x, point.z);
        const PolygonReading section = ReadPolygon(core.outline, {glm::length(ground), point.y});
        const Vec2 outward = UnitOr(ground, Vec2(1, 0)) * section.normal.x;
        return {section.distance - core.rounding, {outward.x, section.normal.y, outward.y}};
    }
    const bool isUpright = _form.sweep == Form::Sweep::AlongY;
    if (isUpright)
        std::swap(point.y, point.z);
    const PolygonReading section = ReadPolygon(core.outline, Vec2(point));
    // The cap is inset like the outline: with depth 1 and rounding 0.1, z = 0.5 reads 0.1 here and
    // 0 after the final subtraction.
    const Reading cap{std::abs(point.z) - _form.depth / 2 + core.rounding, {0, 0, point.z < 0 ? -1 : 1}};
    Reading reading = Intersect({section.distance, {section.normal, 0}}, cap);
    if (isUpright)
        std::swap(reading.normal.y, reading.normal.z);
    return {reading.distance - core.rounding, reading.normal};
}

Vec3 Solid::ScaleAt(float height) const {
    // Runs from 1 at the bottom to the taper at the top, so a taper of 0.5 gives 0.75 halfway, and
    // continues beyond both ends. The floor of 0.02 prevents division by zero where a form tapers
    // to a point.
    const Vec2 taper = glm::max(glm::mix(Vec2(1), _form.taper, (height - _bottom) / _height), 0.02f);
    return _form.stretch * Vec3(taper.x, 1, taper.y);
}

// Carries a normal through stretch and taper. With height 1, no stretch and a taper of 0.5, the
// normal (1, 0, 0) at x = 0.5 on the bottom becomes (1, 0.25, 0), facing slightly upward. The
// length is left as it is, because Read uses it as the steepness.
Vec3 Solid::Bend(Vec3 point, Vec3 normal) const {
    const Vec3 scale = ScaleAt(point.y);
    const Vec2 slope = (_form.taper - 1.0f) / _height * Vec2(_form.stretch.x, _form.stretch.z);
    Vec3 bent = normal / scale;
    bent.y -= (bent.x * point.x * slope.x + bent.z * point.z * slope.y) / scale.y;
    return bent;
}

} // namespace peelbox::leveltool
