#pragma once

#include "game/data/sheets/Rows.h"
#include "game/trays/rules/PerColor.h"

#include <optional>
#include <span>
#include <vector>

// Which colour a new tray gets.
namespace peelbox {

/// One line of the cost table, which is ordered by `sp` and then by colour.
struct TrayColorCost {
    TapeColorName color = TapeColorName::Red;
    /// How many tapes of other colours are in the way of a trayful of this one.
    int sp = 0;

    bool operator==(const TrayColorCost&) const = default;
};

/// How many trays each colour gets in a level that has these tapes. One or two left over get none.
PerColor CountTraysPerColor(std::span<const TapeColorName> tapes);

/// The cost table to go by when the model gives none: a colour costs as much as it has tapes.
std::vector<TrayColorCost> CostsByTapeCount(std::span<const TapeColorName> tapes);

/// Those of `colors` that have a tray to come, each once, in the order first met.
std::vector<TapeColorName> ColorsWithTraysLeft(std::span<const TapeColorName> colors, const PerColor& traysLeft);

/// The stuck point that applies when `percent` of the tapes are done (rounded down); none only when the level has none.
std::optional<LevelProgress> StuckPointAt(std::span<const LevelProgress> points, int percent);

/// A stuck point with a priority has no upper end.
bool IsInBand(int sp, const LevelProgress& stuckPoint);

struct TrayColorChoice {
    enum class Reason { InBand, Cheapest, CheapestNotInPlay };

    TapeColorName color = TapeColorName::Red;
    Reason reason = Reason::Cheapest;
};

/// The cheapest colour that has a tray to come and is not excluded: within the stuck point's band if any is, and among
/// `inPlay` (the colours on the model or in the queue) if any is. None when no colour in `costs` can get a tray.
std::optional<TrayColorChoice> ChooseTrayColor(std::span<const TrayColorCost> costs, const PerColor& traysLeft,
                                               const std::optional<LevelProgress>& stuckPoint,
                                               std::span<const TapeColorName> excluded = {},
                                               std::span<const TapeColorName> inPlay = EveryTapeColor);

/// The cheapest of `colors` that is in `costs`, and within `band` when one is given.
std::optional<TapeColorName> CheapestAmong(std::span<const TrayColorCost> costs, std::span<const TapeColorName> colors,
                                           const std::optional<LevelProgress>& band = {});

/// The colour of a tray that the player unlocks: the cheapest of `eligible` that costs at least `minSp`.
std::optional<TapeColorName> ChooseUnlockedTrayColor(std::span<const TrayColorCost> costs,
                                                     std::span<const TapeColorName> eligible, int minSp);

} // namespace peelbox
