#pragma once

#include "game/tape/model/TapeView.h"

namespace peelbox {

/// The tapes and parts that lie directly on a tape, each once.
PartList ActiveBlockers(const TapeView& tape);

/// Makes boxes that stand in for those of a tape's blockers that have no collider, so that its stuck roll can touch
/// them. Returns one root of the scene for each such blocker, with its boxes below it.
[[nodiscard]] PartList EnableBlockerCollidersForStuck(const TapeView& tape);
void DisableBlockerCollidersAfterStuck(const PartList& colliderRoots);

} // namespace peelbox
