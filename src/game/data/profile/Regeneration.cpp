/*
 * Works out from time stamps what a resource has earned since its last bonus, so no timer has to
 * run meanwhile. Regenerate only reports the result and leaves it to the caller to apply, while
 * AddUnlimitedHours changes the record itself.
 */
#include "game/data/profile/Regeneration.h"

#include "engine/core/Math.h"
#include "game/data/sheets/Rows.h"
#include "game/framework/TimeStamps.h"

namespace peelbox {

using namespace engine;

namespace {

double StampOr(double stamp, double now) {
    constexpr double NeverSetBelow = 0.1;
    // A stamp this close to 0 counts as unset, and counting then starts now.
    return std::abs(stamp) < NeverSetBelow ? now : stamp;
}

} // namespace

std::optional<Regeneration> Regenerate(const ResourceItem& row, const ResourceData& held, double now) {
    if (held.value >= static_cast<float>(row.limit))
        return std::nullopt;
    const double since = StampOr(held.lastTimeBonus, now);
    // A clock set back gives no steps rather than negative ones.
    const double steps = std::floor(std::max(0.0, now - since) / row.duration);
    if (steps < 1)
        return Regeneration{.lastTimeBonus = since,
                            .secondsToWait = std::max(1, CeilToInt(since + row.duration - now))};
    const double room = std::max(0.0, row.limit - std::floor(static_cast<double>(held.value)));
    // The stamp moves by whole steps to keep the remainder: from 1000 with a duration of 600, at
    // 2500 two steps have passed and it becomes 2200.
    return Regeneration{.lastTimeBonus = since + steps * row.duration,
                        .amount = TruncateToInt(std::min(steps * row.bonus, room))};
}

void AddUnlimitedHours(ResourceData& held, float hours, double now) {
    held.lastTimeBonus = StampOr(held.lastTimeBonus, now);
    // Hours extend an end still ahead, or start from now if it has passed.
    held.finishTimeBonus = std::max(held.finishTimeBonus, now) + hours * SecondsPerHour;
    held.value = 0;
}

} // namespace peelbox
