#pragma once

#include "game/trays/rules/PerColor.h"

#include <optional>
#include <span>
#include <vector>

// Where a tape goes, and when there is nowhere left.
namespace peelbox {

constexpr int TapesPerTray = 3;

/// One place of the tray row, as the rules see it.
struct TrayState {
    /// None while the place is locked.
    std::optional<TapeColorName> color;
    /// Includes the tapes that are still flying to it.
    int count = 0;
    /// False while the tray drops in or closes.
    bool isReady = true;

    bool Accepts(TapeColorName tape) const { return isReady && color == tape && count < TapesPerTray; }
};

/// The fullest tray that accepts the colour, and of equals the one furthest right. None sends the tape to the queue.
std::optional<int> ChooseTrayForTape(std::span<const TrayState> trays, TapeColorName color);

struct QueueMove {
    int slot = 0;
    int tray = 0;

    bool operator==(const QueueMove&) const = default;
};

/// Which queued tapes go on to which trays, in slot order. `queue` has the colour of each slot's tape, if it has
/// landed.
std::vector<QueueMove> PlanQueueMoves(std::span<const std::optional<TapeColorName>> queue,
                                      std::span<const TrayState> trays);

/// Room that is promised to tapes which have no place yet.
struct PromisedRoom {
    /// Tapes that take a tray of their colour if they can, and otherwise a slot.
    PerColor tapes;
    /// Tapes that only a slot will do for.
    int slots = 0;
};

enum class TapePlace { Tray, Queue };

/// Where one more tape would fit once every promise is kept; none when it would break one.
///
/// A promise is for room, not for one place. Routing a promised tape uses up just the room that was counted for it, and
/// a queued tape that moves into a tray frees a slot for whichever tape it pushes out, so neither can break one.
std::optional<TapePlace> FindRoomForTape(std::span<const TrayState> trays, int freeSlots, const PromisedRoom& promised,
                                         TapeColorName color);

/// Whether a tray area that has come to rest has lost the level. The last tape or tray wins, however full the queue.
constexpr bool IsOutOfMoves(int freeSlots, int tapesOnModel, int traysToFill) {
    return freeSlots <= 0 && tapesOnModel > 0 && traysToFill > 0;
}

/// The tray that the scissors cut for: the emptiest ready one that has room, and of equals the one furthest right.
std::optional<int> ChooseTrayForScissors(std::span<const TrayState> trays);

} // namespace peelbox
