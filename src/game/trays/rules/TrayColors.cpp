/*
 * Chooses the colour of a tray from tape counts, a cost table and the level's stuck points. The
 * choosers walk the table from the front and take the first entry that qualifies, so their answer
 * is the cheapest just as long as the table arrives sorted by cost. StuckPointAt turns progress
 * into a band, and ChooseTrayColor tries that band before it falls back to cost alone. Nothing is
 * stored here, and the trays left are merely read, so counting a chosen tray off is up to the
 * caller.
 */
#include "game/trays/rules/TrayColors.h"

#include "engine/core/Lists.h"
#include "game/trays/rules/Routing.h"

#include <algorithm>
#include <utility>

namespace peelbox {

using engine::Contains;

namespace {

int CountOf(std::span<const TapeColorName> tapes, TapeColorName color) {
    return static_cast<int>(std::ranges::count(tapes, color));
}

/// The latest of the points that `applies` lets through, and of equals the one with the highest priority.
template <class Filter>
std::optional<LevelProgress> Latest(std::span<const LevelProgress> points, Filter applies) {
    // Pairs compare progress first: (50, 0) beats (40, 2), which beats (40, 1).
    const auto rank = [](const LevelProgress& point) { return std::pair(point.progress, point.priority); };
    std::optional<LevelProgress> latest;
    for (const LevelProgress& point : points) {
        // The strict comparison keeps the earlier of two points that tie in both.
        if (applies(point) && (!latest || rank(point) > rank(*latest)))
            latest = point;
    }
    return latest;
}

} // namespace

PerColor CountTraysPerColor(std::span<const TapeColorName> tapes) {
    PerColor trays;
    // Integer division drops the rest: seven tapes give two trays, two give none.
    for (const TapeColorName color : EveryTapeColor)
        trays[color] = CountOf(tapes, color) / TapesPerTray;
    return trays;
}

std::vector<TrayColorCost> CostsByTapeCount(std::span<const TapeColorName> tapes) {
    std::vector<TrayColorCost> costs;
    for (const TapeColorName color : EveryTapeColor) {
        if (const int count = CountOf(tapes, color); count > 0)
            costs.push_back({color, count});
    }
    // The colour breaks ties, so equal costs don't depend on how the sort happens to leave them.
    std::ranges::sort(costs, {}, [](const TrayColorCost& cost) { return std::pair(cost.sp, cost.color); });
    return costs;
}

std::vector<TapeColorName> ColorsWithTraysLeft(std::span<const TapeColorName> colors, const PerColor& traysLeft) {
    std::vector<TapeColorName> found;
    for (const TapeColorName color : colors) {
        if (traysLeft[color] > 0 && !Contains(found, color))
            found.push_back(color);
    }
    return found;
}

std::optional<LevelProgress> StuckPointAt(std::span<const LevelProgress> points, int percent) {
    // With points at 30, 60 and 100, 70 percent gives 60, and so does 100 percent. At 10 percent
    // none is reached, and the fallback gives the point at 100.
    const auto reached =
        Latest(points, [&](const LevelProgress& point) { return point.progress < 100 && point.progress <= percent; });
    return reached ? reached : Latest(points, [](const LevelProgress&) { return true; });
}

bool IsInBand(int sp, const LevelProgress& stuckPoint) {
    // For a band of 5 to 9, a cost of 10 fails at priority 0 and passes at priority 1.
    return sp >= stuckPoint.minimum && (stuckPoint.priority > 0 || sp <= stuckPoint.maximum);
}

std::optional<TrayColorChoice> ChooseTrayColor(std::span<const TrayColorCost> costs, const PerColor& traysLeft,
                                               const std::optional<LevelProgress>& stuckPoint,
                                               std::span<const TapeColorName> excluded,
                                               std::span<const TapeColorName> inPlay) {
    using enum TrayColorChoice::Reason;

    // Filtering keeps the table's order, which `front()` below relies on.
    std::vector<TrayColorCost> candidates;
    for (const TrayColorCost& cost : costs) {
        if (traysLeft[cost.color] > 0 && !Contains(excluded, cost.color))
            candidates.push_back(cost);
    }
    if (candidates.empty())
        return std::nullopt;

    // The band outweighs being in play: a colour inside it that is not in play beats a cheaper one
    // in play outside it.
    if (stuckPoint) {
        if (const auto color = CheapestAmong(candidates, inPlay, stuckPoint))
            return TrayColorChoice{*color, InBand};
        if (const auto color = CheapestAmong(candidates, EveryTapeColor, stuckPoint))
            return TrayColorChoice{*color, InBand};
    }
    if (const auto color = CheapestAmong(candidates, inPlay))
        return TrayColorChoice{*color, Cheapest};
    return TrayColorChoice{candidates.front().color, CheapestNotInPlay};
}

std::optional<TapeColorName> CheapestAmong(std::span<const TrayColorCost> costs, std::span<const TapeColorName> colors,
                                           const std::optional<LevelProgress>& band) {
    for (const TrayColorCost& cost : costs) {
        if (Contains(colors, cost.color) && (!band || IsInBand(cost.sp, *band)))
            return cost.color;
    }
    return std::nullopt;
}

std::optional<TapeColorName> ChooseUnlockedTrayColor(std::span<const TrayColorCost> costs,
                                                     std::span<const TapeColorName> eligible, int minSp) {
    // There is no fallback below `minSp`; the caller has to deal with none.
    for (const TrayColorCost& cost : costs) {
        if (cost.sp >= minSp && Contains(eligible, cost.color))
            return cost.color;
    }
    return std::nullopt;
}

} // namespace peelbox
