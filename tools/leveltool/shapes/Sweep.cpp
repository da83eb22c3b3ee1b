/*
 * Turns a form's outline into triangles, either by stacking rings along z or by turning a half
 * section round y. Both ways join each row of vertices to the one before with AddBand, so
 * neighbouring rows must have the same length. Vertices are white or have the crease shade. Taper
 * is not applied here, and stretch only influences how finely a spun form is divided.
 */
#include "leveltool/shapes/Solid.h"

#include <algorithm>

namespace peelbox::leveltool {
namespace {

/// Only a tight edge is a crease; a wide curve keeps the board's colour.
bool HasCreases(const Form& form) {
    return form.rounding < 2 * Bevel;
}

// A wide rounding of 0.5 gives 4 steps (4.5 cut down), and anything from 1 upwards gives 6.
int StepsPerQuarter(const Form& form) {
    return HasCreases(form) ? 2 : std::clamp(static_cast<int>(3 + form.rounding * 3), 3, 6);
}

Vec3 ColourOf(const Form& form, bool isCorner) {
    return isCorner && HasCreases(form) ? Creased(Vec3(1)) : Vec3(1);
}

void AddCap(Surface& surface, const Form& form, float side) {
    const Polygon core = Inset(form.outline, form.rounding);
    const auto corner = [&](size_t i) {
        return Vertex{{core[i], side * form.depth / 2}, {0, 0, side}, Vec3(1), {core[i].x, 0}};
    };
    // The outline is triangulated but the corners are taken from its inset, so Inset must keep the
    // number and order of the points.
    for (const auto& [a, b, c] : Triangulate(form.outline))
        AddTriangle(surface, corner(a), corner(b), corner(c));
}

Surface Push(const Form& form) {
    const int steps = StepsPerQuarter(form);
    std::vector<RimPoint> rim = RoundedRim(form.outline, form.rounding, steps);
    // The first point is repeated so that the last quad closes the ring.
    rim.push_back(rim.front());

    Surface surface;
    std::vector<Vertex> previous;
    // Each end gets its own quarter round, and the band between the two is the straight wall. With
    // depth 2 and rounding 0.05, z runs from -1 to -0.95 and then from 0.95 to 1. `previous` must
    // therefore survive the change of side.
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle =
                QuarterTurn * static_cast<float>(side < 0 ? step - steps : step) / static_cast<float>(steps);
            const float z = side * (form.depth / 2 - form.rounding) + std::sin(angle) * form.rounding;
            // On this ring the cosine is 0, so it shrinks to the core and meets the cap; it stays
            // white to match it.
            const bool isOnCap = step == (side < 0 ? 0 : steps);
            std::vector<Vertex> ring;
            for (const RimPoint& point : rim) {
                const bool isCorner = !isOnCap && (point.isCorner || (step > 0 && step < steps));
                ring.push_back({{point.core + point.offset * form.rounding * std::cos(angle), z},
                                {point.normal * std::cos(angle), std::sin(angle)},
                                ColourOf(form, isCorner),
                                {z, 0}});
            }
            AddBand(surface, previous, ring);
            previous = ring;
        }
        AddCap(surface, form, side);
    }
    return surface;
}

/// The right half of the section from bottom to top, closed at the axis if it reaches it.
std::vector<Vertex> Profile(const Form& form) {
    std::vector<Vertex> section;
    for (const RimPoint& point : RoundedRim(form.outline, form.rounding, StepsPerQuarter(form))) {
        const Vec2 place = point.core + point.offset * form.rounding;
        section.push_back({{place, 0}, {point.normal, 0}, ColourOf(form, point.isCorner), {place.y, 0}});
    }
    // The distance to this plane is -x, so the half with x >= 0 is kept. At least one point must
    // remain for the closing step.
    section = Clipped(section, {{-1, 0, 0}, 0});
    section.push_back(section.front());
    return section;
}

Surface Spin(const Form& form) {
    const std::vector<Vertex> profile = Profile(form);
    float radius = 0;
    for (const Vertex& vertex : profile)
        radius = std::max(radius, vertex.position.x * std::max(1.0f, form.stretch.z));
    // A multiple of four puts a meridian on each half axis. A radius of 0.5 gives 4 * 4 = 16
    // steps, and the limits are 8 and 32.
    const int steps = 4 * std::clamp(static_cast<int>(2.5f + radius * 4), 2, 8);

    Surface surface;
    std::vector<Vertex> previous;
    for (int step = 0; step <= steps; ++step) {
        // The remainder brings the last meridian back to angle 0 exactly, so the seam has no gap.
        const Basis turn = Turned({0, 360 * static_cast<float>(step % steps) / static_cast<float>(steps), 0});
        std::vector<Vertex> meridian = profile;
        for (Vertex& vertex : meridian) {
            vertex.position = turn * vertex.position;
            vertex.normal = turn * vertex.normal;
        }
        AddBand(surface, previous, meridian);
        previous = meridian;
    }
    return surface;
}

} // namespace

Vec3 Creased(Vec3 colour) {
    return colour * Vec3(0.76f, 0.69f, 0.63f);
}

Surface SweepForm(const Form& form) {
    if (form.sweep == Form::Sweep::Spun)
        return Spin(form);
    Surface surface = Push(form);
    if (form.sweep == Form::Sweep::AlongY) {
        for (Triangle& triangle : surface) {
            for (Vertex& vertex : triangle) {
                std::swap(vertex.position.y, vertex.position.z);
                std::swap(vertex.normal.y, vertex.normal.z);
            }
        }
    }
    return surface;
}

} // namespace peelbox::leveltool
