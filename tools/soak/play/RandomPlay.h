#pragma once

#include "soak/harness/Jobs.h"

#include <vector>

namespace peelbox::soak {

/// Plays about `frames` frames at random, under audit. The seed also decides the screen's size and how far the player
/// has come. The script stays at `scriptPath` only after a failure.
void PlayAtRandom(std::uint64_t seed, int frames, const std::string& scriptPath, Tally& tally);

/// The same, and then repeats the script in a new game, whose states and pictures must be the same.
void PlayTwice(std::uint64_t seed, int frames, const std::string& scriptPath, Tally& tally);

/// What a long run should have come across, and has not.
std::vector<std::string_view> FindUnreached(const Tally& tally);

} // namespace peelbox::soak
