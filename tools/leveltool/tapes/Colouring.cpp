#include "engine/core/Random.h"
#include "leveltool/tapes/Taper.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

/// Red, blue, yellow, green, purple, orange, pink, brown: the easiest to tell apart come first.
constexpr std::array ColoursByContrast{1, 4, 3, 7, 8, 2, 6, 5};
constexpr int Deals = 60;

std::vector<size_t> PeelingOrder(const Level& level, engine::Random& random) {
    Progress progress(level);
    std::vector<size_t> order;
    for (std::vector<size_t> free = progress.FreeTapes(); !free.empty(); free = progress.FreeTapes()) {
        order.push_back(random.Pick(free));
        progress.Peel(order.back());
    }
    return order;
}

void Deal(Level& level, float mix, engine::Random& random) {
    const TapingSource& taping = level.source.taping;
    std::vector<std::pair<float, size_t>> places;
    for (const size_t tape : PeelingOrder(level, random))
        places.emplace_back(static_cast<float>(places.size()) + random.Range(0.0f, mix), tape);
    std::ranges::sort(places);

    std::vector<int> round(ColoursByContrast.begin(), ColoursByContrast.begin() + taping.colours);
    for (size_t i = 0; i < places.size(); ++i) {
        if (i % (3 * round.size()) == 0)
            random.Shuffle(round);
        level.tapes[places[i].second].colour = round[i / 3 % round.size()];
    }
}

/// Lower is better: where two tapes of one colour cross, it is hard to see which is on top.
int Muddle(const Level& level) {
    int muddle = level.source.hasTutorial && LessonTapes(level).size() < 3 ? 1000 : 0;
    for (const Tape& tape : level.tapes) {
        for (const size_t upper : tape.above)
            muddle += level.tapes[upper].colour == tape.colour ? 1 : 0;
    }
    return muddle;
}

} // namespace

void DealColours(Level& level, float mix, engine::Random& random) {
    LevelSource& source = level.source;
    const int count = static_cast<int>(source.tapes.size());
    if (count % 3 != 0 || count < 3 * source.taping.colours)
        throw LevelError(fmt::format("{} tapes do not make whole trays of {} colours", count, source.taping.colours));
    const auto sourceOf = [&](const Tape& tape) { return std::ranges::find(source.tapes, tape.name, &TapeSource::name); };
    int least = std::numeric_limits<int>::max();
    for (int deal = 0; deal < Deals && least > 0; ++deal) {
        Deal(level, mix, random);
        if (Muddle(level) >= least)
            continue;
        least = Muddle(level);
        for (const Tape& tape : level.tapes)
            sourceOf(tape)->colour = tape.colour;
    }
    for (Tape& tape : level.tapes)
        tape.colour = sourceOf(tape)->colour;
}

LevelSource ColourTapes(LevelSource source) {
    const float mix = source.taping.mix.value_or(static_cast<float>(4 + 4 * source.difficulty));
    engine::Random random(source.taping.seed);
    Level level = BuildLevel(source);
    DealColours(level, mix, random);
    return std::move(level.source);
}

} // namespace peelbox::leveltool
