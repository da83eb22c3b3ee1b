#pragma once

#include "leveltool/shapes/Model.h"

#include <span>

namespace peelbox::leveltool {

/// How far the lowest tapes lie above the board, and each further layer above the last.
constexpr float BaseLift = 0.016f;
constexpr float LayerStep = 0.011f;
constexpr float RollRadius = 0.255f;

/// The parts that stand when a tape is laid, as one surface.
class Board {
public:
    /// The first `stage` parts of the model.
    Board(const Model& model, size_t stage) : _parts(model.parts.data(), stage) {}

    Reading Read(Vec3 point) const { return Nearest(point).second; }
    size_t PartAt(Vec3 point) const { return Nearest(point).first; }
    /// The closest point that is `lift` above the surface, and the normal there.
    Spot Settle(Vec3 point, float lift) const;
    /// Whether the point is less than `clearance` above the board as it is drawn.
    bool IsWithin(Vec3 point, float clearance) const;

private:
    std::pair<size_t, Reading> Nearest(Vec3 point) const;

    std::span<const Part> _parts;
};

/// A line across a tape, from its left edge to its right.
struct Row {
    static constexpr size_t Rails = 5;

    std::array<Spot, Rails> rails;
    Vec3 heading{};
    /// Arc length from the tape's start.
    float along = 0;

    const Spot& Middle() const { return rails[Rails / 2]; }
};

/// The strip that a tape covers, at the height of the lowest layer.
struct Ribbon {
    /// Empty if the tape lies well; otherwise what is wrong, and the rest is incomplete.
    std::string_view fault;
    float width = 0;
    /// As few rows as describe the shape.
    std::vector<Row> rows;
    /// Evenly spaced rows, for probing.
    std::vector<Row> probes;
    Bounds bounds;
    /// Radians turned round outer and into inner corners.
    float wrap = 0;
    float tuck = 0;
    /// The direction of the first sharp edge that the tape met.
    std::optional<Vec3> edge;

    float Length() const { return rows.back().along; }
    const Spot& Middle() const { return probes[probes.size() / 2].Middle(); }
    bool TurnsCorner() const { return wrap > 0.7f; }
};

/// Presses a tape onto the board from its middle outward, never steering, as a real one would go.
Ribbon LayRibbon(const Board& board, Vec3 middle, Vec3 heading, float length, float width);
/// The mesh of a tape with torn ends, raised to its layer.
Surface RibbonSkin(const Board& board, const Ribbon& ribbon, int layer);

/// Where the centre of a roll passes, with the surface normal and the direction of travel.
struct Waypoint {
    Vec3 position{};
    Vec3 normal{};
    Vec3 heading{};
};
std::vector<Waypoint> RollPath(const Board& board, const Ribbon& ribbon, int layer);

} // namespace peelbox::leveltool
