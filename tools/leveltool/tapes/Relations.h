#pragma once

#include "leveltool/tapes/Ribbon.h"

namespace peelbox::leveltool {

enum class Meeting {
    Apart,
    /// They touch, but neither goes right across the other, so a player cannot tell whether one is held down.
    Grazing,
    Crossing,
};

/// Tapes that come within `margin` of each other without crossing count as grazing.
Meeting Meet(const Ribbon& a, const Ribbon& b, float margin);

/// A part that a tape sticks to.
struct Hold {
    size_t part = 0;
    /// The length of tape on it.
    float length = 0;
};

/// In order of first appearance along the tape.
std::vector<Hold> FindHolds(const Board& board, const Ribbon& ribbon);

/// Whether some of the tape is clearly off the board as it is drawn, which at an odd corner is not as it is measured.
bool HangsInAir(const Model& model, const Ribbon& ribbon, const std::vector<Hold>& holds);

/// What the parts added after a tape do to it.
struct Cover {
    /// Those that rest on it or shut it in.
    std::vector<size_t> parts;
    /// Those that stand in front of most of it, the largest obstacle first.
    std::vector<size_t> occluders;
    /// The share of the tape that can be seen at the start, and once `parts` have gone.
    float seenAtFirst = 0;
    float seenWhenFree = 0;
    /// A part hides so little of it that a player might not notice.
    bool isNicked = false;
    /// A part's face lies level with the tape, which would show through it.
    std::optional<size_t> showsThrough;

    bool IsHidden() const { return seenAtFirst < 0.2f; }
};

Cover FindCover(const Model& model, size_t stage, const Ribbon& ribbon);

} // namespace peelbox::leveltool
