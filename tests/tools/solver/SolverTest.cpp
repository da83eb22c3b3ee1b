/*
 * Checks the search for a winning order and the casual player's win rate on small puzzles written
 * as text. Piles turns the text into a graph of tapes, and SearchWins replays the order that was
 * found through a Referee, so a claimed win is proved move by move.
 */
#include "solver/Players.h"

#include <gmock/gmock.h>

namespace peelbox::solver {
namespace {

/// Each text is a pile of tapes, top first, and each digit a colour's number.
Puzzle Piles(std::initializer_list<std::string_view> piles) {
    Puzzle puzzle;
    std::vector<BlockingGraph::Tape>& tapes = puzzle.graph.tapes;
    for (const std::string_view pile : piles) {
        // Holds the tape just before in the same pile. For "12" the first tape has nothing above
        // it and the second has the first; the next pile starts empty again.
        std::vector<int> above;
        for (const char digit : pile) {
            tapes.push_back({.color = static_cast<TapeColorName>(digit - '0'), .higherTapes = above});
            above = {static_cast<int>(tapes.size()) - 1};
        }
    }
    return puzzle;
}

bool SearchWins(const Puzzle& puzzle) {
    Referee referee(puzzle);
    Position position = referee.Start();
    const std::optional<std::vector<int>> order = FindWinningOrder(referee, position);
    for (const int tape : order.value_or(std::vector<int>())) {
        EXPECT_TRUE(position.CanMove());
        EXPECT_THAT(position.freeTapes, testing::Contains(tape));
        referee.Peel(position, tape);
    }
    // Without an order the loop peels nothing, so the position must still be unwon.
    EXPECT_EQ(position.IsWon(), order.has_value());
    return position.IsWon();
}

// Neighbouring literals join into one pile, which forces the order. After "1122" the first puzzle
// queues four tapes, 3456, before "12" completes both trays; the second queues five, 34567, and is
// lost.
TEST(Solver, TheFifthQueuedTapeLoses) {
    // The trays are red and orange, and the tapes ahead of their last ones fit neither.
    EXPECT_TRUE(SearchWins(Piles({"1122"
                                  "3456"
                                  "12"
                                  "33445566"})));
    EXPECT_FALSE(SearchWins(Piles({"1122"
                                   "34567"
                                   "12"
                                   "3344556677"})));
}

TEST(Solver, AStuckPointCanMakeALevelImpossible) {
    // Eighteen tapes in runs of three, which can be won until the stuck point is added.
    Puzzle puzzle = Piles({"111222333444555666"});
    EXPECT_TRUE(SearchWins(puzzle));
    puzzle.stuckPoints = {{.minimum = 9, .maximum = 20}};
    EXPECT_FALSE(SearchWins(puzzle));
}

TEST(Solver, FindsAWayThatACasualPlayerMostlyMisses) {
    // The comma ends the long pile, so three further piles of "3456" lie beside it and give the
    // player wrong choices.
    const Puzzle puzzle = Piles({"1122"
                                 "3456"
                                 "12"
                                 "33445566",
                                 "3456", "3456", "3456"});
    EXPECT_TRUE(SearchWins(puzzle));
    EXPECT_THAT(CasualWinRate(puzzle, 300), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    // With one colour in each pile no choice can go wrong.
    EXPECT_EQ(CasualWinRate(Piles({"111", "222", "333"}), 50), 100);
}

} // namespace
} // namespace peelbox::solver
