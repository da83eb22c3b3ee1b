/*
 * Checks which tapes must come off before a given tape is free, and what that costs per colour.
 * Graphs are written out by hand, with tapes and parts naming each other by index, and the
 * expected numbers can be followed from those links. The last test instead compares the blockers
 * with a simple search over a large random graph.
 */
#include "game/tape/rules/BlockingGraph.h"

#include "engine/core/Random.h"

#include <gmock/gmock.h>

#include <set>

namespace peelbox {
namespace {

using enum TapeColorName;
using testing::ElementsAre;
using testing::Pair;

// Keeps the order of the costs, so a comparison with the table also checks the sorting.
std::vector<std::pair<TapeColorName, int>> Table(const GraphCosts& costs) {
    std::vector<std::pair<TapeColorName, int>> table;
    for (const ColorCost& cost : costs.colors)
        table.emplace_back(cost.color, cost.sp);
    return table;
}

TEST(BlockingGraph, AColourCostsTheForeignTapesOverItsCheapestOnes) {
    // A chain: R1 lies under B1, which lies under Y1. R2 is free.
    const BlockingGraph graph{.tapes = {{.name = "R1", .color = Red, .higherTapes = {2}},
                                        {.name = "R2", .color = Red},
                                        {.name = "B1", .color = Blue, .higherTapes = {3}},
                                        {.name = "Y1", .color = Yellow}}};

    const GraphCosts costs = ComputeCosts(graph, 3, {});
    // R1 waits for B1 and Y1, so it costs 2; B1 waits for Y1 and costs 1.
    EXPECT_THAT(costs.tapeSp, ElementsAre(2, 0, 1, 0));
    EXPECT_THAT(Table(costs), ElementsAre(Pair(Yellow, 0), Pair(Blue, 1), Pair(Red, 2)));
    // Red has two tapes for a quota of three, so both are taken, the cheaper R2 first.
    EXPECT_THAT(costs.colors.back().tapes, ElementsAre(1, 0));
    // Y1 comes before B1, as it lies on top and has to go first.
    EXPECT_THAT(costs.colors.back().blockers, ElementsAre(3, 2));

    const auto redIsFree = ElementsAre(Pair(Red, 0), Pair(Yellow, 0), Pair(Blue, 1));
    // The two reds passed in count towards the quota of two, so red falls from 2 to 0. Blue is not
    // affected.
    EXPECT_THAT(Table(ComputeCosts(graph, 2, std::array{Red, Red})), redIsFree);
    EXPECT_THAT(Table(ComputeCosts(graph, 0, {})), redIsFree) << "a quota counts as at least one";
}

TEST(BlockingGraph, PartsStandForTheTapesThatHoldThem) {
    BlockingGraph graph{.tapes = {{.color = Red, .coveringParts = {0}},
                                  {.color = Red, .occluders = {0, 1, 2}},
                                  {.color = Blue},
                                  {.color = Blue},
                                  {.color = Green},
                                  {.color = Yellow}},
                        .parts = {{.tapes = {2, 3}}, {.tapes = {4}, .partsOver = {0}}, {.tapes = {5}}}};

    EXPECT_THAT(CalculateTapeBlockers(graph, 0), ElementsAre(2, 3));
    // Part 0 is held by two tapes, parts 1 and 2 by one each. The tie goes to the later part,
    // which tape 5 holds.
    EXPECT_THAT(CalculateTapeBlockers(graph, 1), ElementsAre(5)) << "the last of the cheapest occluders";
    EXPECT_THAT(CalculateTapeBlockers(graph, 4), ElementsAre(2, 3)) << "the part over its own";
    EXPECT_TRUE(graph.IsBlocked(0));
    EXPECT_FALSE(graph.IsBlocked(1)) << "being hidden is not being blocked";

    // Part 0 loses both its tapes and so no longer covers tape 0 or part 1. Blue has no tapes left
    // and drops out of the table.
    graph.tapes[2].present = graph.tapes[3].present = false;
    EXPECT_FALSE(graph.IsBlocked(0));
    EXPECT_THAT(Table(ComputeCosts(graph, 1, {})), ElementsAre(Pair(Red, 0), Pair(Yellow, 0), Pair(Green, 0)));
}

TEST(BlockingGraph, FindsWhatAPlainWalkFindsEvenAmongCycles) {
    // A fixed seed gives the same graph on each run.
    engine::Random random(7);
    BlockingGraph graph;
    graph.tapes.resize(150);
    for (BlockingGraph::Tape& tape : graph.tapes) {
        tape.present = random.Value() < 0.9f;
        // Zero to three links, which may repeat, form loops or point back at the tape itself.
        for (int links = random.Range(0, 4); links > 0; --links)
            tape.higherTapes.push_back(random.Range(0, 150));
    }

    for (int start = 0; start < 150; ++start) {
        // The start counts as seen from the beginning, so a loop leading back to it ends there.
        // Absent tapes are not entered, and nothing is looked for beyond them.
        std::set<int> seen{start};
        for (std::vector<int> open{start}; graph.tapes[start].present && !open.empty();) {
            const int tape = open.back();
            open.pop_back();
            for (const int higher : graph.tapes[tape].higherTapes) {
                if (graph.tapes[higher].present && seen.insert(higher).second)
                    open.push_back(higher);
            }
        }
        // A tape is not its own blocker. The set is sorted, so the blockers are expected in
        // ascending order.
        seen.erase(start);
        if (graph.tapes[start].present)
            EXPECT_THAT(CalculateTapeBlockers(graph, start), testing::ElementsAreArray(seen)) << start;
    }
}

} // namespace
} // namespace peelbox
