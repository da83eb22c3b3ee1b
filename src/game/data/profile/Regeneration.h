#pragma once

#include "game/data/save/UserData.h"

namespace peelbox {

struct ResourceItem;

/// What the time that has passed does to a regenerating resource.
struct Regeneration {
    /// The stamp from which the next step is counted.
    double lastTimeBonus = 0;
    /// Earned by now; never more than there is room for.
    int amount = 0;
    /// Whole seconds until the next step, when none has passed yet; otherwise 0.
    int secondsToWait = 0;
};

/// For a row with a duration; nothing when the resource is full. `now` is a time stamp.
std::optional<Regeneration> Regenerate(const ResourceItem& row, const ResourceData& held, double now);

/// Turns `hours` into unlimited energy, on top of what still runs.
void AddUnlimitedHours(ResourceData& held, float hours, double now);

} // namespace peelbox
