/*
 * Checks the sounds that the build has made from the recipes, the messages for faulty recipes, and
 * the reading of scores. The built files are read back as samples and measured for peak, loudness
 * and clicks, so they must have been generated before these tests run.
 */
#include "soundtool/Synthesise.h"

#include "engine/core/Files.h"
#include "soundtool/Score.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

using namespace peelbox;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

Instruments ShippedInstruments() {
    return LoadInstruments(AssetFolder() + "/sounds/instruments.json");
}

/// Reads back what the build made of a recipe.
Wave ReadBuilt(const std::string& name, const Recipe& recipe) {
    // The samples are taken to be 16 bits wide and to start right after a plain WAV header of 44
    // bytes.
    constexpr std::size_t HeaderSize = 44;
    const std::string bytes = engine::ReadFile(GeneratedFolder() + "/sounds/" + name + ".wav");
    std::vector<std::int16_t> samples((bytes.size() - HeaderSize) / 2);
    std::memcpy(samples.data(), &bytes[HeaderSize], samples.size() * 2);
    Wave wave{recipe.sampleRate, std::vector<Samples>(recipe.channels)};
    // Channels are interleaved: with two, samples 0, 2, 4 go to the first and 1, 3, 5 to the
    // second. Dividing by 32767 maps full scale to 1.
    for (std::size_t i = 0; i < samples.size(); ++i)
        wave.channels[i % wave.channels.size()].push_back(samples[i] / 32767.0f);
    return wave;
}

/// How sharply the wave bends at a sample, read as a ring; a click is a sharp bend.
float Bend(const Samples& ring, std::size_t at) {
    // Adding the size before subtracting 1 keeps the unsigned index from wrapping at 0. In the
    // ring 0, 0, 1, 0 the bend at index 2 is |0 - 2 + 0| = 2.
    const std::size_t size = ring.size();
    return std::abs(ring[(at + size - 1) % size] - 2 * ring[at % size] + ring[(at + 1) % size]);
}

// Compares the bend where the end meets the start with the sharpest bend nearby, so a rough sound
// is allowed a rougher seam than a smooth one. Distances start at 2 because size - 1 is itself a
// seam sample and must not raise its own limit.
void ExpectNoSeam(const Samples& ring) {
    float nearby = 0;
    for (std::size_t distance = 2; distance < 400; ++distance)
        nearby = std::max({nearby, Bend(ring, distance), Bend(ring, ring.size() - distance)});
    EXPECT_LE(std::max(Bend(ring, 0), Bend(ring, ring.size() - 1)), 2 * nearby);
}

TEST(Synthesise, EveryBuiltSoundIsEvenlyLoudWithoutClippingOrClicks) {
    const Instruments instruments = ShippedInstruments();
    int count = 0;
    for (const auto& file : std::filesystem::directory_iterator(AssetFolder() + "/sounds/recipes")) {
        SCOPED_TRACE(file.path());
        const Recipe recipe = LoadRecipe(file, instruments);
        const Wave wave = ReadBuilt(file.path().stem(), recipe);
        EXPECT_LE(Peak(wave), HighestPeak);
        // Close to what the recipe asks for, and below, within -27.1 to -16.9, so that no sound
        // stands out among the others.
        EXPECT_NEAR(Loudness(wave), recipe.loudness, 0.1f);
        EXPECT_NEAR(Loudness(wave), -22, 5.1f);
        for (const Samples& channel : wave.channels) {
            // A loop may start at any level if its ends meet; other sounds must start and end near
            // zero, or they would click.
            if (recipe.loop)
                ExpectNoSeam(channel);
            else
                EXPECT_LT(std::abs(channel.front()) + std::abs(channel.back()), 0.001f);
        }
        ++count;
    }
    // An empty folder would otherwise pass.
    EXPECT_GT(count, 0);
}

TEST(Synthesise, SaysWhatIsWrongWithARecipe) {
    // Each recipe has one thing wrong. In "C4 . | D4 |" the first bar sets two steps and the
    // second has one. The last two are well formed and fail by their sound: a lone rest, and a
    // note too loud at -3.
    const std::pair<const char*, const char*> cases[] = {
        {R"("instrument": "tuba", "step": 1, "score": ["C4"])", "tracks[0]: unknown instrument \"tuba\""},
        {R"("instrument": "pop", "step": 1, "score": ["C4"], "gian": 1)", "unknown field \"gian\""},
        {R"("instrument": "pop", "score": ["C4"])", "\"step\" must be from"},
        {R"("instrument": "pop", "step": 1, "score": ["H4"])", "\"H4\" is not a note"},
        {R"("instrument": "pop", "step": 1, "score": ["C4 . | D4 |"])", "bar 2 is not 2 steps long"},
        {R"("instrument": "pop", "step": 1, "score": ["-"])", "silent"},
        {R"("instrument": "pop", "step": 1, "score": ["C4"])", "would clip"},
    };
    // The process number keeps test runs at the same time out of each other's file.
    const std::string file = testing::TempDir() + "peelbox-recipe-" + std::to_string(getpid()) + ".json";
    for (const auto& [track, problem] : cases) {
        engine::WriteFile(file, std::string(R"({"length": 1, "loudness": -3, "tracks": [{)") + track + "}]}");
        EXPECT_THAT([&] { Synthesise(LoadRecipe(file, ShippedInstruments())); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(problem)));
    }
    std::filesystem::remove(file);
}

TEST(Score, ReadsChordsHoldsRestsAndSoftNotes) {
    using testing::FieldsAre;
    // The score starts at 1 with steps of 0.5. The chord gives two notes, 69 and 73, held for two
    // steps, so each lasts 1. The rest fills the second bar, so the soft note starts at 1 + 4 *
    // 0.5 = 3.
    EXPECT_THAT(
        ReadScore("A4+C#5 . | - . | Bb3' - |", 1, 0.5),
        testing::ElementsAre(FieldsAre(1, 1, 69, 1), FieldsAre(1, 1, 73, 1), FieldsAre(3, 0.5, 58, testing::Lt(1))));
}

} // namespace
