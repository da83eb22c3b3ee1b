#pragma once

#include "engine/render/Bitmap.h"
#include "leveltool/tapes/Level.h"

namespace peelbox::leveltool {

class TapePrints;

/// What a picture of a level shows.
struct View {
    Basis rotation{1};
    int size = 384;
    bool hasTapes = true;
    /// Gives the tapes that are blocked their dull print, as the game does.
    bool showsBlocking = false;
    /// The share of tapes taken off, outermost first, with the parts that fall for it.
    float peeled = 0;
    /// Fills the picture; otherwise every side is drawn to the same scale.
    bool isFitted = true;
};

/// Draws a level on the processor, with each tape in its colour's print and lit like the game's shaders light it, with
/// a dark outline on a clear ground.
engine::Bitmap Paint(const Level& level, const TapePrints& prints, const View& view);
/// The picture's shape in one flat colour.
engine::Bitmap Silhouette(engine::Bitmap picture);
/// The pictures, all of one size, in rows on an opaque ground.
engine::Bitmap ContactSheet(const std::vector<engine::Bitmap>& pictures, int columns);

} // namespace peelbox::leveltool
