#pragma once

#include "soak/harness/Jobs.h"

namespace peelbox::soak {

/// `kills` times over, a process wins a level or makes a purchase on the real store, and gets SIGKILL in the middle of
/// saving that. The next start must load, with all that was saved before and with no purchase half made.
void KillWhileSaving(std::uint64_t seed, int kills, Tally& tally);

} // namespace peelbox::soak
