/*
 * Works out which tapes stand in the way of which, and what each colour costs to reach.
 * DirectBlockers turns the graph's lists into one bit set for each tape, and AllBlockers follows
 * those sets until they hold the indirect blockers too. CostCalculator counts the sets, first for
 * each tape and then for each colour, in that order because the colours are sorted and sampled by
 * tape cost. Peeled tapes are kept out when the sets are built. IsBlocked works on the graph
 * directly and looks just one step far.
 */
#include "game/tape/rules/BlockingGraph.h"

#include "engine/core/Lists.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <tuple>

namespace peelbox {
namespace {

using engine::Count;

/// One bit for each tape of the graph.
using TapeSet = std::span<std::uint64_t>;

constexpr int WordBits = 64;

void Add(TapeSet set, int tape) {
    // Tape 70 is bit 6 of word 1. The 1 has to be 64 bits wide, or shifts of 32 and more would go
    // wrong.
    set[tape / WordBits] |= std::uint64_t{1} << tape % WordBits;
}

void AddAll(TapeSet set, TapeSet others) {
    for (std::size_t word = 0; word < set.size(); ++word)
        set[word] |= others[word];
}

int CountOutside(TapeSet set, TapeSet excluded) {
    int count = 0;
    for (std::size_t word = 0; word < set.size(); ++word)
        count += std::popcount(set[word] & ~excluded[word]);
    return count;
}

/// The first tape of `set` that is not in `excluded`, or -1.
int FirstOutside(TapeSet set, TapeSet excluded) {
    for (int word = 0; word < Count(set); ++word) {
        if (const std::uint64_t bits = set[word] & ~excluded[word])
            return word * WordBits + std::countr_zero(bits);
    }
    return -1;
}

std::vector<int> ListOutside(TapeSet set, TapeSet excluded) {
    std::vector<int> tapes;
    for (int word = 0; word < Count(set); ++word) {
        // `bits & (bits - 1)` clears the lowest set bit, so the tapes come out in rising order:
        // 1010 in binary gives 1, then 3.
        for (std::uint64_t bits = set[word] & ~excluded[word]; bits != 0; bits &= bits - 1)
            tapes.push_back(word * WordBits + std::countr_zero(bits));
    }
    return tapes;
}

/// Several sets, empty at first, in one allocation.
class TapeSets {
public:
    // The width is rounded up by adding a word, so 63 tapes take one word, 64 take two, and an
    // empty graph still has one.
    TapeSets(const BlockingGraph& graph, std::size_t count)
        : _width(graph.tapes.size() / WordBits + 1), _words(_width * count) {}

    // A view into the shared words, not a copy: writing to it changes the set, and it must not
    // outlive this object.
    TapeSet operator[](int index) { return TapeSet(_words).subspan(index * _width, _width); }

private:
    // Has to stay ahead of `_words`, whose size is computed from it during construction.
    std::size_t _width;
    std::vector<std::uint64_t> _words;
};

/// Clearing any one occluder brings a tape into view, so only the cheapest counts: of equals, the last. -1 for none.
int CheapestOccluder(const BlockingGraph::Tape& tape, const std::vector<int>& tapesHolding) {
    int cheapest = -1;
    for (const int part : tape.occluders) {
        // Parts that no tape holds any more are passed over. With 2, 1 and 1 tapes holding, the
        // third part is chosen.
        if (tapesHolding[part] > 0 && (cheapest < 0 || tapesHolding[part] <= tapesHolding[cheapest]))
            cheapest = part;
    }
    return cheapest;
}

TapeSets DirectBlockers(const BlockingGraph& graph) {
    TapeSets holders(graph, graph.parts.size());
    std::vector<int> tapesHolding(graph.parts.size());
    for (int part = 0; part < Count(graph.parts); ++part) {
        tapesHolding[part] = graph.TapesHolding(part);
        for (const int tape : graph.parts[part].tapes) {
            if (graph.tapes[tape].present)
                Add(holders[part], tape);
        }
    }

    TapeSets blockers(graph, graph.tapes.size());
    for (int index = 0; index < Count(graph.tapes); ++index) {
        const BlockingGraph::Tape& tape = graph.tapes[index];
        for (const int higher : tape.higherTapes) {
            if (graph.tapes[higher].present)
                Add(blockers[index], higher);
        }
        for (const int part : tape.coveringParts)
            AddAll(blockers[index], holders[part]);
        if (const int occluder = CheapestOccluder(tape, tapesHolding); occluder >= 0)
            AddAll(blockers[index], holders[occluder]);
    }
    // A part that lies on another keeps it from coming off, so the tapes holding the upper part
    // block those holding the lower one.
    for (const BlockingGraph::Part& part : graph.parts) {
        for (const int upper : part.partsOver) {
            for (const int tape : part.tapes)
                AddAll(blockers[tape], holders[upper]);
        }
    }
    return blockers;
}

/// A tape may be among its own blockers here, since parts can hide one another's tapes.
TapeSets AllBlockers(const BlockingGraph& graph) {
    TapeSets blockers = DirectBlockers(graph);
    TapeSets followed(graph, graph.tapes.size());
    for (int tape = 0; tape < Count(graph.tapes); ++tape) {
        if (!graph.tapes[tape].present)
            continue;
        // Follows one blocker at a time until none is left unfollowed. If tape 0 has blocker 1,
        // and 1 has blocker 2, the set of 0 grows from {1} to {1, 2}. The followed set also ends
        // the loop when tapes block one another in a circle.
        for (int next; (next = FirstOutside(blockers[tape], followed[tape])) >= 0;) {
            Add(followed[tape], next);
            AddAll(blockers[tape], blockers[next]);
            // An earlier tape's set is complete already, so nothing in it needs following again.
            if (next < tape)
                AddAll(followed[tape], blockers[next]);
        }
    }
    return blockers;
}

class CostCalculator {
public:
    explicit CostCalculator(const BlockingGraph& graph) : _graph(graph), _blockers(AllBlockers(graph)) {
        _costs.tapeSp.assign(graph.tapes.size(), GraphCosts::NoCost);
    }

    GraphCosts Compute(int quota, std::span<const TapeColorName> queue) {
        for (int value = 1; value <= TapeColorCount; ++value)
            RateTapes(static_cast<TapeColorName>(value));
        // Starts after all colours have their tape costs, since a colour's blockers are sorted by
        // the costs of other colours' tapes. With a quota of 3 and one such tape queued, 2 are
        // wanted; with 3 queued none are, and the cost is 0.
        for (ColorCost& cost : _costs.colors)
            RateColor(cost, std::max(quota, 1) - static_cast<int>(std::ranges::count(queue, cost.color)));
        std::ranges::sort(_costs.colors, {}, [](const ColorCost& cost) { return std::pair(cost.sp, cost.color); });
        return std::move(_costs);
    }

private:
    void RateTapes(TapeColorName color) {
        ColorCost cost{.color = color};
        TapeSets uncounted(_graph, 1);
        for (int index = 0; index < Count(_graph.tapes); ++index) {
            const BlockingGraph::Tape& tape = _graph.tapes[index];
            // Left out of the counts below: a tape of the same colour is no cost to its own
            // colour.
            if (tape.color == color || !tape.active)
                Add(uncounted[0], index);
            if (tape.color == color && tape.active && tape.present && tape.rated)
                cost.tapes.push_back(index);
        }
        for (const int tape : cost.tapes)
            _costs.tapeSp[tape] = CountOutside(_blockers[tape], uncounted[0]);
        if (!cost.tapes.empty())
            _costs.colors.push_back(std::move(cost));
    }

    void RateColor(ColorCost& cost, int wanted) {
        SortCheapestFirst(cost.tapes);
        TapeSets sets(_graph, 2);
        const TapeSet merged = sets[0];
        // Merging the sets counts a shared blocker once: {4, 5} and {5, 6} cost 3, not 4.
        for (int sample = 0; sample < std::min(wanted, Count(cost.tapes)); ++sample)
            AddAll(merged, _blockers[cost.tapes[sample]]);
        cost.blockers = ListOutside(merged, sets[1]);
        std::erase_if(cost.blockers, [&](int tape) { return _graph.tapes[tape].color == cost.color; });
        SortCheapestFirst(cost.blockers);
        cost.sp = Count(cost.blockers);
    }

    void SortCheapestFirst(std::vector<int>& tapes) const {
        // As an unsigned number, `NoCost` is the dearest of all.
        std::ranges::sort(tapes, {}, [&](int tape) {
            // The index comes last, so that tapes with equal cost and name still have a fixed
            // order.
            return std::tuple(static_cast<unsigned>(_costs.tapeSp[tape]), std::string_view(_graph.tapes[tape].name),
                              tape);
        });
    }

    const BlockingGraph& _graph;
    TapeSets _blockers;
    GraphCosts _costs;
};

} // namespace

int BlockingGraph::TapesHolding(int part) const {
    return static_cast<int>(std::ranges::count_if(parts[part].tapes, [&](int tape) { return tapes[tape].present; }));
}

bool BlockingGraph::IsBlocked(int tape) const {
    // A higher tape has to be switched on to block here, while a part blocks as long as a present
    // tape holds it, switched on or not.
    const auto isThere = [&](int higher) { return tapes[higher].present && tapes[higher].active; };
    const auto isHeld = [&](int part) { return TapesHolding(part) > 0; };
    return std::ranges::any_of(tapes[tape].higherTapes, isThere) ||
           std::ranges::any_of(tapes[tape].coveringParts, isHeld);
}

GraphCosts ComputeCosts(const BlockingGraph& graph, int quota, std::span<const TapeColorName> queue) {
    return CostCalculator(graph).Compute(quota, queue);
}

std::vector<int> CalculateTapeBlockers(const BlockingGraph& graph, int tape) {
    TapeSets itself(graph, 1);
    // Takes the tape out of its own result, where a circle of blockers can put it.
    Add(itself[0], tape);
    return ListOutside(AllBlockers(graph)[tape], itself[0]);
}

} // namespace peelbox
