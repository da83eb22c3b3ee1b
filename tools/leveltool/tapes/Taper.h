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

struct Dealing {
    /// How many places in that order a tape may stray from the other two of its tray.
    float mix = 0;
    /// Where fewer tapes than this are free for each colour, fewer colours are dealt, which makes a level easier.
    float freeTapesPerColour = 0;
    /// For each tape, how many the game counts as in its way. With these the order goes from shallow to deep, as the
    /// trays do, which makes a level easier; without them it is any order.
    std::vector<int> depths;
};

/// New colours for a level that is built, and for its source.
void DealColours(Level& level, const Dealing& dealing, engine::Random& random);

} // namespace peelbox::leveltool
