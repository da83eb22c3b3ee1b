/*
 * Pairs each loader with its samples and feeds it mutated ones. The seed alone picks the loader
 * and drives both the choice of samples and their mutation, so a seed gives the same inputs again
 * as long as the samples stay the same.
 */
#include "soak/inputs/BadInputs.h"

#include "app/launch/Launch.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "soak/inputs/ContentLoaders.h"
#include "soak/inputs/Mutator.h"
#include "soak/inputs/StoreLoaders.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace peelbox::soak {

using namespace engine;

std::span<const Loader> Loaders() {
    static constexpr Loader All[] = {
        {"record", RecordSamples, FeedRecord},
        {"save", RecordSamples, FeedSave},
        {"settings", SettingsSamples, FeedSettings},
        {"template", TemplateSamples, FeedTemplate},
        {"clip", ClipSamples, FeedClip},
        {"meshes", MeshPackSamples, FeedMeshPack},
        {"level", LevelSourceSamples, FeedLevelSource},
    };
    return All;
}

const Loader& FindLoader(std::string_view name) {
    const auto loader = std::ranges::find(Loaders(), name, &Loader::name);
    if (loader == Loaders().end())
        throw std::runtime_error("there is no loader named " + std::string(name));
    return *loader;
}

void FeedBadInputs(std::uint64_t seed, int inputs, const std::string& inputPath, Tally& tally) {
    // Seeds 1 to 7 reach all seven loaders: 1 % 7 is row 1, "save", and 7 % 7 is row 0, "record".
    // Adding or moving rows changes what a seed feeds.
    const Loader& loader = Loaders()[seed % Loaders().size()];
    const Content content = FindContentFolders();
    const std::vector<std::string> samples = loader.samples(content);
    fmt::print("seed {} feeds the loader \"{}\"\n", seed, loader.name);
    std::fflush(stdout);
    Random dice(seed);
    for (int count = 0; count < inputs; ++count) {
        ReportProgress();
        const std::string input = Mutate(dice.Pick(samples), dice);
        // Written before the feeding, as a crash inside the loader leaves no chance to do it
        // later.
        WriteFile(inputPath, input);
        loader.feed(input, content);
        ++tally["inputs to " + std::string(loader.name)];
    }
    std::filesystem::remove(inputPath);
}

} // namespace peelbox::soak
