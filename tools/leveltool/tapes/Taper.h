#pragma once

#include "leveltool/tapes/Level.h"

namespace peelbox::leveltool {

/// The source with new joins and tapes, as its "taping" line asks. The same source always gets the same ones.
/// Throws LevelError if they do not fit.
LevelSource TapeModel(LevelSource source);
/// The source with the same tapes in new colours, dealt three at a time along an order in which they come free.
LevelSource ColourTapes(LevelSource source);

} // namespace peelbox::leveltool
