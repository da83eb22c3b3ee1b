/*
 * Plays a level move by move on a Position: a peeled tape goes to a tray or into the queue, full
 * trays are replaced, and tapes that nothing blocks any more come free. Resume sorts the graph's
 * tapes into free and blocked and counts the trays still to come; Start adds the opening trays to
 * that, and Peel then changes the position in place. All of them share the `present` flags of one
 * graph, so ShowModelOf must have set these for the position at hand before costs or blocking are
 * read.
 */
#include "solver/Puzzle.h"

#include "engine/core/Lists.h"

#include <algorithm>

namespace peelbox::solver {

using engine::Count;

namespace {

std::vector<TapeColorName> QueuedColors(const Position& position) {
    std::vector<TapeColorName> colors;
    for (const std::optional<TapeColorName> color : position.queue) {
        if (color)
            colors.push_back(*color);
    }
    return colors;
}

void EmptyQueueIntoTrays(Position& position) {
    for (const auto [slot, tray] : PlanQueueMoves(position.queue, position.trays)) {
        position.queue[slot].reset();
        ++position.trays[tray].count;
    }
}

} // namespace

bool Position::CanMove() const {
    const auto freeSlots = static_cast<int>(std::ranges::count(queue, std::optional<TapeColorName>()));
    return !freeTapes.empty() && !IsOutOfMoves(freeSlots, TapesOnModel(), /*traysToFill=*/1);
}

Position Referee::Start() {
    Position position = Resume({}, std::vector<std::optional<TapeColorName>>(OpenSlots));
    std::vector<TapeColorName> taken;
    while (Count(position.trays) < OpenTrays) {
        // Relies on the flags that Resume has just set. A tray is added even when no colour can be
        // chosen for it, so the loop still ends.
        position.trays.push_back(NewTray(position, {}, taken));
        if (const std::optional<TapeColorName> color = position.trays.back().color)
            taken.push_back(*color);
    }
    return position;
}

Position Referee::Resume(std::vector<TrayState> trays, std::vector<std::optional<TapeColorName>> queue) {
    Position position{.trays = std::move(trays), .queue = std::move(queue)};
    // Queued tapes are no longer in the graph but still need a place in a tray, so their colours
    // count too.
    std::vector<TapeColorName> needTrays = QueuedColors(position);
    for (int tape = 0; tape < Count(_puzzle.graph.tapes); ++tape) {
        position.blockedTapes.push_back(tape);
        needTrays.push_back(ColorOf(tape));
    }
    // Room in an open tray calls for no new one: a tray that lacks a single tape takes one entry
    // of its colour off the list.
    for (const TrayState& tray : position.trays) {
        for (int room = tray.count; tray.color && room < TapesPerTray; ++room)
            engine::RemoveFirst(needTrays, *tray.color);
    }
    position.traysLeft = CountTraysPerColor(needTrays);
    FreeUnblockedTapes(position);
    return position;
}

void Referee::Peel(Position& position, int tape) {
    // The tape has to leave the list first, so that the graph shows it gone and those under it can
    // come free. NewTray below reads the same flags.
    std::erase(position.freeTapes, tape);
    FreeUnblockedTapes(position);

    const std::optional<int> index = ChooseTrayForTape(position.trays, ColorOf(tape));
    if (!index) {
        *std::ranges::find(position.queue, std::optional<TapeColorName>()) = ColorOf(tape);
        return;
    }
    // The game tells the model of the queue only when all is still, so a run of trays goes by the queue it began with.
    const std::vector<TapeColorName> queued = QueuedColors(position);
    TrayState& tray = position.trays[*index];
    // The queue may fill the new tray at once, so the check is repeated after each replacement.
    for (++tray.count; tray.count == TapesPerTray; EmptyQueueIntoTrays(position))
        tray = NewTray(position, queued);
}

std::vector<int> Referee::TapesWorthQueueing(const Position& position) {
    ShowModelOf(position);
    std::vector<int> tapes;
    for (const ColorCost& cost : ComputeCosts(_puzzle.graph, /*quota=*/1, {}).colors) {
        // A tape that blocks two such colours is listed twice, which makes a random pick from the
        // list favour it.
        if (ChooseTrayForTape(position.trays, cost.color))
            std::ranges::copy_if(cost.blockers, std::back_inserter(tapes),
                                 [&](int tape) { return engine::Contains(position.freeTapes, tape); });
    }
    return tapes;
}

void Referee::ShowModelOf(const Position& position) {
    for (BlockingGraph::Tape& tape : _puzzle.graph.tapes)
        tape.present = false;
    for (const std::vector<int>* tapes : {&position.freeTapes, &position.blockedTapes}) {
        for (const int tape : *tapes)
            _puzzle.graph.tapes[tape].present = true;
    }
}

void Referee::FreeUnblockedTapes(Position& position) {
    ShowModelOf(position);
    // One pass is enough, as a freed tape is still on the model and goes on blocking others.
    // Inserting at the lower bound keeps `freeTapes` in ascending order.
    std::erase_if(position.blockedTapes, [&](int tape) {
        const bool isFree = !_puzzle.graph.IsBlocked(tape);
        if (isFree)
            position.freeTapes.insert(std::ranges::lower_bound(position.freeTapes, tape), tape);
        return isFree;
    });
}

TrayState Referee::NewTray(Position& position, std::span<const TapeColorName> queued,
                           std::span<const TapeColorName> excluded) const {
    std::vector<TrayColorCost> costs;
    for (const ColorCost& cost : ComputeCosts(_puzzle.graph, _puzzle.quota, queued).colors)
        costs.push_back({cost.color, cost.sp});
    const int total = _puzzle.tapesAlreadyDone + Count(_puzzle.graph.tapes);
    // With 20 tapes done before, 80 in the graph and 60 still on the model, this is (100 - 60) *
    // 100 / 100 = 40. The lower limit of 1 avoids a division by zero in an empty puzzle.
    const int percent = (total - position.TapesOnModel()) * 100 / std::max(total, 1);
    const std::optional<TrayColorChoice> choice =
        ChooseTrayColor(costs, position.traysLeft, StuckPointAt(_puzzle.stuckPoints, percent), excluded);
    if (!choice)
        return {};
    --position.traysLeft[choice->color];
    return {.color = choice->color};
}

} // namespace peelbox::solver
