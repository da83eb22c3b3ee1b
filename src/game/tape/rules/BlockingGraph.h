#pragma once

#include "game/data/TapeColorName.h"

#include <span>
#include <string>
#include <vector>

namespace peelbox {

/// What stands in whose way on a model, as plain data. Tapes and parts refer to one another by index.
struct BlockingGraph {
    struct Tape {
        /// Breaks ties between equal costs.
        std::string name;
        TapeColorName color = TapeColorName::Red;
        /// Cleared once the tape is peeled; the lists that name it need not change.
        bool present = true;
        /// A tape that is switched off still leads on to its own blockers, but has no cost and adds to no tape's.
        bool active = true;
        /// A blocker that the model does not list adds to costs, but has none.
        bool rated = true;
        std::vector<int> higherTapes;
        std::vector<int> coveringParts;
        /// The parts that hide it from view.
        std::vector<int> occluders;
    };

    struct Part {
        /// The tapes that hold it on.
        std::vector<int> tapes;
        /// The parts that lie on it.
        std::vector<int> partsOver;
    };

    std::vector<Tape> tapes;
    std::vector<Part> parts;

    /// How many tapes still hold the part; a bare one is in nobody's way.
    int TapesHolding(int part) const;
    /// Whether a tape or a part still lies directly on the tape.
    bool IsBlocked(int tape) const;
};

/// How many tapes of other colours must go before a tray's worth of one colour can be had.
struct ColorCost {
    TapeColorName color = TapeColorName::Red;
    int sp = 0;
    /// Every tape of the colour, cheapest first and then by name.
    std::vector<int> tapes;
    /// The tapes that `sp` counts, in the same order.
    std::vector<int> blockers;
};

struct GraphCosts {
    static constexpr int NoCost = -1;

    /// For each tape, how many tapes of other colours lie in its way, directly or through others.
    std::vector<int> tapeSp;
    /// One for each colour on the model, cheapest first and then by colour.
    std::vector<ColorCost> colors;
};

/// A colour's cost is that of its `quota` cheapest tapes, less one tape for each of its own in `queue`.
GraphCosts ComputeCosts(const BlockingGraph& graph, int quota, std::span<const TapeColorName> queue);

/// Every tape that lies in the way of `tape`, whatever its colour.
std::vector<int> CalculateTapeBlockers(const BlockingGraph& graph, int tape);

} // namespace peelbox
