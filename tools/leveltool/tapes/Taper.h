#pragma once

#include "leveltool/tapes/Level.h"

namespace engine {
class Random;
}

namespace peelbox::leveltool {

/// The source with new joins and tapes, as its "taping" line asks. The same source always gets the same ones.
/// Throws LevelError if they do not fit.
LevelSource TapeModel(LevelSource source);
/// The source with the same tapes in new colours, dealt three at a time along an order in which they come free.
LevelSource ColourTapes(LevelSource source);
/// The same for a level that is built, and for its source. A tape may stray `mix` places from the rest of its tray.
void DealColours(Level& level, float mix, engine::Random& random);

} // namespace peelbox::leveltool
