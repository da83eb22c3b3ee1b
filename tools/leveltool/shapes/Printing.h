#pragma once

#include "leveltool/source/LevelSource.h"

namespace peelbox::leveltool {

/// The thickest that inks can pile up; tapes lie above it.
constexpr float InkHeight = 0.009f;

struct Prints {
    Surface inks;
    /// Points in the inks that tapes should not hide.
    std::vector<Vec3> keptClear;

    void Add(const Prints& other);
};

/// The inks of a piece as triangles that float just above `slice`, which is `whole` or a cut from it.
/// `frame` places the piece, and `scale` takes the author's units to the game's.
Prints Print(const std::vector<PrintSource>& prints, const Placement& frame, float scale, const Solid& slice,
             const Solid& whole);

} // namespace peelbox::leveltool
