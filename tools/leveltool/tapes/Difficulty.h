#pragma once

#include "leveltool/tapes/Level.h"

namespace peelbox::leveltool {

/// Past the last level, a level comes round again without its stuck points.
enum class PlayedAs { Itself, LoopLevel };

/// Percentages of a casual player's plays that are won.
struct RateRange {
    int lowest = 0;
    int highest = 100;

    bool Contains(int rate) const { return rate >= lowest && rate <= highest; }
};

/// With the two trays and five slots that a level begins with, and no booster.
bool CanBeWon(const Level& level, PlayedAs playedAs);
/// Over a few hundred plays.
int WinRate(const Level& level, PlayedAs playedAs);
/// What the level's number and difficulty call for.
RateRange UsualWinRate(const LevelSource& source);

/// The source with the same tapes, in colours and with stuck points that can be won, and at a rate within `wanted`.
/// Throws LevelError when none are found.
LevelSource Tune(LevelSource source, RateRange wanted);

} // namespace peelbox::leveltool
