/*
 * Lays flat inks onto the faces of a solid. For every print, Print gathers the faces that look its
 * way, clips them to the upright walls round each patch, and lifts the result a little along the
 * surface normals. A list of coats, shared by all prints of one call, sets the height of
 * overlapping inks, so the order of prints and inks decides what lies on top.
 */
#include "leveltool/shapes/Printing.h"

#include "leveltool/source/Tints.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

constexpr int CoatsToHalfHeight = 6;
/// Ink would smear over a face that slopes away more than this cosine.
constexpr float LeastFacing = 0.12f;

/// Where an ink went, so that the next one there goes on top.
struct Coat {
    // Relative to the piece rather than the model, as is the area, which is in the author's units.
    Vec3 outward;
    Bounds area;
    int number;
};

// Puts an ink one above the highest earlier coat it meets on the same side, starting from 1. Boxes
// are compared rather than outlines, so inks whose boxes touch are stacked even if their shapes do
// not.
int NextCoat(std::vector<Coat>& coats, const Ink& ink, Vec3 outward) {
    Coat coat{outward, {}, 1};
    for (const Polygon& patch : ink.patches) {
        for (const Vec2& point : patch)
            coat.area.Add(Vec3(point, 0));
    }
    for (const Coat& under : coats) {
        if (under.outward == outward && AreNear(under.area, coat.area, 1e-4f))
            coat.number = std::max(coat.number, under.number + 1);
    }
    coats.push_back(coat);
    return coat.number;
}

// Stands one outward plane on each side of the patch, at right angles to the print's face. A patch
// must run counter-clockwise and be convex, because Within keeps only what lies behind all the
// walls.
std::vector<Plane> Walls(const Polygon& patch, const Placement& side, float scale) {
    std::vector<Plane> walls;
    for (size_t i = 0; i < patch.size(); ++i) {
        const Vec2 edge = patch[(i + 1) % patch.size()] - patch[i];
        const Vec3 normal = side.basis * glm::normalize(Vec3(edge.y, -edge.x, 0));
        walls.push_back({normal, glm::dot(normal, side.Apply({patch[i] * scale, 0}))});
    }
    return walls;
}

Surface Within(const Surface& surface, const std::vector<Plane>& walls) {
    Surface inside;
    for (const Triangle& triangle : surface) {
        std::vector<Vertex> polygon(triangle.begin(), triangle.end());
        for (size_t i = 0; i < walls.size() && !polygon.empty(); ++i)
            polygon = Clipped(polygon, walls[i]);
        AddFan(inside, polygon);
    }
    return inside;
}

/// The outer faces that look this way. Those that a cut laid open take no ink.
Surface Facing(const Solid& slice, const Solid& whole, Vec3 outward) {
    Surface facing;
    for (const Triangle& triangle : slice.Skin()) {
        const Vec3 normal = glm::normalize(AreaVector(triangle));
        const Reading outer = whole.ReadEnvelope(Middle(triangle));
        // On a cut face the middle lies deep inside the whole, or near its surface with a normal
        // that disagrees with the whole's there; either rules it out.
        if (glm::dot(normal, outward) > LeastFacing && outer.distance > -Bevel && glm::dot(outer.normal, normal) > 0.5f)
            facing.push_back(triangle);
    }
    return facing;
}

} // namespace

void Prints::Add(const Prints& other) {
    std::ranges::copy(other.inks, std::back_inserter(inks));
    std::ranges::copy(other.keptClear, std::back_inserter(keptClear));
}

Prints Print(const std::vector<PrintSource>& prints, const Placement& frame, float scale, const Solid& slice,
             const Solid& whole) {
    Surface printed;
    std::vector<Vec3> keptClear;
    std::vector<Coat> coats;
    for (const PrintSource& print : prints) {
        const Placement side = frame * Placement{print.side, {}};
        const Surface facing = Facing(slice, whole, side.basis[2]);
        for (const Ink& ink : print.inks) {
            // Marks where this ink begins, so that lifting and colouring leave earlier inks alone.
            const size_t first = printed.size();
            for (const Polygon& patch : ink.patches)
                std::ranges::copy(Within(facing, Walls(patch, side, scale)), std::back_inserter(printed));

            // Each coat adds less than the last, so that any number of them stays under the tapes.
            const auto coat = static_cast<float>(NextCoat(coats, ink, print.side[2]));
            // The first coat rises 0.009 * 1 / 7, about 0.0013, the second 0.00225 and the sixth
            // 0.0045; the full height is never reached.
            const float lift = InkHeight * coat / (coat + CoatsToHalfHeight);
            const Vec3 colour = ink.colour.value_or(FindTint("ink").value_or(Vec3()));
            for (size_t i = first; i < printed.size(); ++i) {
                if (ink.isKeptClear)
                    keptClear.push_back(Middle(printed[i]));
                for (Vertex& vertex : printed[i]) {
                    // Follows the vertex's own normal, not the print's direction, so ink stays at
                    // an even height over rounded edges.
                    vertex.position += vertex.normal * lift;
                    vertex.colour = colour;
                }
            }
        }
    }
    return {printed, keptClear};
}

} // namespace peelbox::leveltool
