#pragma once

#include "leveltool/shapes/Printing.h"

namespace peelbox::leveltool {

/// Every model is scaled to reach this far from its centre, so that it fits the screen however it is turned.
constexpr float ModelRadius = 3.2f;

/// A point on a part's surface.
struct Spot {
    Vec3 point{};
    Vec3 normal{};
};

/// One carton: what stands or falls together.
struct Part {
    std::string name;
    /// Shared by the slices of one shape.
    size_t family = 0;
    std::vector<Solid> solids;
    Prints prints;
    Bounds bounds;

    /// Against the envelope. Whatever is further away than `reach` may be reported as infinitely far.
    Reading Read(Vec3 point, float reach) const;
    bool Contains(Vec3 point) const;
    bool IsHit(Vec3 origin, Vec3 direction) const;
    /// Board and prints together.
    Surface Skin() const;
    /// Spread evenly over the surface, one to each `area`.
    std::vector<Spot> Spots(float area) const;
};

/// The bare cartons of a level in the order of assembly: centred, and in the game's units.
struct Model {
    std::vector<Part> parts;
    /// The model's centre in the author's space, and the factor from the author's units to the game's.
    Vec3 centre{};
    float scale = 1;

    Vec3 FromSource(Vec3 point) const { return (point - centre) * scale; }
    Vec3 ToSource(Vec3 point) const { return point / scale + centre; }
    /// Throws LevelError if there is no such part.
    size_t IndexOf(std::string_view name) const;
};

Model BuildModel(const LevelSource& source);
/// For each part of the model, the area over which `part` touches or enters it.
std::vector<float> Contacts(const Model& model, size_t part);

} // namespace peelbox::leveltool
