#pragma once

#include "game/tape/rules/BlockingGraph.h"
#include "game/trays/rules/Routing.h"
#include "game/trays/rules/TrayColors.h"

namespace peelbox::solver {

/// What stays the same all through a level.
struct Puzzle {
    BlockingGraph graph;
    std::vector<LevelProgress> stuckPoints;
    /// How many tapes of a colour its cost is for.
    int quota = TapesPerTray;
    /// Those that were peeled before `graph` was made.
    int tapesAlreadyDone = 0;
};

/// What changes, as it is whenever nothing moves.
struct Position {
    /// By the graph's numbers, in ascending order.
    std::vector<int> freeTapes;
    std::vector<int> blockedTapes;
    /// A place whose tray was not replaced has no colour.
    std::vector<TrayState> trays;
    /// One for each usable slot.
    std::vector<std::optional<TapeColorName>> queue;
    /// The trays of each colour that are still to come.
    PerColor traysLeft;

    int TapesOnModel() const { return static_cast<int>(freeTapes.size() + blockedTapes.size()); }
    /// The game also grants the win to a bare model whose last tapes wait in the queue.
    bool IsWon() const { return TapesOnModel() == 0; }
    bool CanMove() const;
};

/// Plays a puzzle by the game's own rules, for a player who uses no booster and lets each tape settle.
class Referee {
public:
    static constexpr int OpenTrays = 2;
    static constexpr int OpenSlots = 5;

    explicit Referee(Puzzle puzzle) : _puzzle(std::move(puzzle)) {}

    TapeColorName ColorOf(int tape) const { return _puzzle.graph.tapes[tape].color; }
    /// The level as it begins.
    Position Start();
    /// A level under way, with all of the graph's tapes still on the model.
    Position Resume(std::vector<TrayState> trays, std::vector<std::optional<TapeColorName>> queue);
    /// Takes a free tape, and lets all that follows from it happen. The position must allow a move.
    void Peel(Position& position, int tape);
    /// The free tapes that lie in the way of what the open trays want.
    std::vector<int> TapesWorthQueueing(const Position& position);

private:
    void ShowModelOf(const Position& position);
    void FreeUnblockedTapes(Position& position);
    TrayState NewTray(Position& position, std::span<const TapeColorName> queued,
                      std::span<const TapeColorName> excluded = {}) const;

    /// Its graph shows whichever position was last asked about.
    Puzzle _puzzle;
};

} // namespace peelbox::solver
