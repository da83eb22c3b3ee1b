#pragma once

#include "soak/harness/Jobs.h"

namespace peelbox::soak {

/// Has the game meet a full disk, a read-only folder, each damage that a store is known to meet, and `damagedFiles`
/// stores damaged at random. Each must give an error line, and destroy nothing that could be read. It changes the
/// process's mounts and rights, so it wants one of its own.
void ProvokeDiskFaults(std::uint64_t seed, int damagedFiles, Tally& tally);

} // namespace peelbox::soak
