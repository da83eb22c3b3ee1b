#pragma once

namespace peelbox {

class Playtest;

struct SolveResult {
    bool won = false;
    /// How often the trays or the queue were not as the solver had foreseen, and a new plan was needed.
    int surprises = 0;
};

/// Plays the level at hand to its end by drags and taps alone. It follows the first level's lessons and a booster's
/// introduction, and uses no booster but the one that an introduction insists on. When no way to win is found, it stops
/// where it is. Throws when there is no level, or something else, such as a popup, keeps it from being played.
SolveResult SolveLevel(Playtest& game);

} // namespace peelbox
