#pragma once

#include "solver/Puzzle.h"

// Both give the same answer for the same puzzle every time.
namespace peelbox::solver {

/// The tapes in an order that wins from `start`; nothing when a long search finds none. `shunned` ones are not taken
/// first.
std::optional<std::vector<int>> FindWinningOrder(Referee& referee, const Position& start,
                                                 std::span<const int> shunned = {});

/// The percentage of `plays` that a player wins who never looks ahead, but takes a free tape of an open tray's colour
/// when there is one, and otherwise any free tape.
int CasualWinRate(const Puzzle& puzzle, int plays);

} // namespace peelbox::solver
