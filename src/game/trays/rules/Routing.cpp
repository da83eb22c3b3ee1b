/*
 * Decides where tapes go from snapshots of the trays, without changing the trays themselves.
 * Callers get indices or a kind of place back, and an empty result when nothing fits.
 */
#include "game/trays/rules/Routing.h"

#include "engine/core/Lists.h"

#include <algorithm>

namespace peelbox {

std::optional<int> ChooseTrayForTape(std::span<const TrayState> trays, TapeColorName color) {
    std::optional<int> best;
    for (int i = 0; i < engine::Count(trays); ++i) {
        // The fullest accepting tray wins, and a tie goes to the later one: counts 1, 2, 2 give
        // index 2.
        if (trays[i].Accepts(color) && (!best || trays[i].count >= trays[*best].count))
            best = i;
    }
    return best;
}

std::vector<QueueMove> PlanQueueMoves(std::span<const std::optional<TapeColorName>> queue,
                                      std::span<const TrayState> trays) {
    std::vector<TrayState> pending(trays.begin(), trays.end());
    std::vector<QueueMove> moves;
    for (int slot = 0; slot < engine::Count(queue); ++slot) {
        const std::optional<TapeColorName> color = queue[slot];
        if (const auto tray = color ? ChooseTrayForTape(pending, *color) : std::nullopt) {
            // Counting the move in the copy makes the next slot's choice allow for tapes already
            // planned.
            ++pending[*tray].count;
            moves.push_back({slot, *tray});
        }
    }
    return moves;
}

std::optional<TapePlace> FindRoomForTape(std::span<const TrayState> trays, int freeSlots, const PromisedRoom& promised,
                                         TapeColorName color) {
    PerColor trayRoom;
    for (const TrayState& tray : trays) {
        if (tray.color && tray.Accepts(*tray.color))
            trayRoom[*tray.color] += TapesPerTray - tray.count;
    }
    // Room already promised doesn't count: two free places with two promised tapes send a third on
    // to the queue test.
    if (trayRoom[color] > promised.tapes[color])
        return TapePlace::Tray;

    int promisedSlots = promised.slots;
    // Promised tapes beyond their colour's tray room will need slots: five promised with room for
    // three take two.
    for (const TapeColorName each : EveryTapeColor)
        promisedSlots += std::max(0, promised.tapes[each] - trayRoom[each]);
    if (freeSlots > promisedSlots)
        return TapePlace::Queue;
    return std::nullopt;
}

std::optional<int> ChooseTrayForScissors(std::span<const TrayState> trays) {
    std::optional<int> best;
    for (int i = 0; i < engine::Count(trays); ++i) {
        const TrayState& tray = trays[i];
        // Here the emptiest tray wins, again with ties to the later one.
        if (tray.color && tray.Accepts(*tray.color) && (!best || tray.count <= trays[*best].count))
            best = i;
    }
    return best;
}

} // namespace peelbox
