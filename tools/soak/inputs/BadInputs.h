#pragma once

#include "soak/harness/Jobs.h"

#include <span>
#include <vector>

namespace peelbox::soak {

/// The folders that the game's content is in.
using Content = std::vector<std::string>;

/// Something in the game that reads bytes which may be anything.
struct Loader {
    std::string_view name;
    /// Sound inputs to start from.
    std::vector<std::string> (*samples)(const Content& content);
    /// Loads the input and uses what comes of it. A clear refusal is fine; anything else that is thrown is a fault.
    void (*feed)(std::string_view input, const Content& content);
};

std::span<const Loader> Loaders();
/// Throws for an unknown name.
const Loader& FindLoader(std::string_view name);

/// Feeds mutated samples to the loader that the seed picks. The last one stays at `inputPath` only after a failure.
void FeedBadInputs(std::uint64_t seed, int inputs, const std::string& inputPath, Tally& tally);

} // namespace peelbox::soak
