#include "engine/core/Random.h"
#include "leveltool/tapes/Taper.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

/// Red, blue, yellow, green, purple, orange, pink, brown: the easiest to tell apart come first.
constexpr std::array ColoursByContrast{1, 4, 3, 7, 8, 2, 6, 5};
constexpr int Deals = 60;
/// Tapes whose depths differ by no more than this count as one layer.
constexpr int DepthSlack = 2;

/// One tape of an order in which they can be peeled.
struct Step {
    float place = 0;
    size_t tape = 0;
    /// How many were free at its turn.
    int choices = 0;
};

std::vector<Step> PeelingOrder(const Level& level, const Dealing& dealing, engine::Random& random) {
    Progress progress(level);
    std::vector<Step> order;
    for (std::vector<size_t> free = progress.FreeTapes(); !free.empty(); free = progress.FreeTapes()) {
        if (!dealing.depths.empty()) {
            const int shallowest =
                dealing.depths[std::ranges::min(free, {}, [&](size_t tape) { return dealing.depths[tape]; })];
            std::erase_if(free, [&](size_t tape) { return dealing.depths[tape] > shallowest + DepthSlack; });
        }
        const float place = static_cast<float>(order.size()) + random.Range(0.0f, dealing.mix);
        order.push_back({place, random.Pick(free), static_cast<int>(free.size())});
        progress.Peel(order.back().tape);
    }
    std::ranges::stable_sort(order, {}, &Step::place);
    return order;
}

/// Each tray takes the colour that has waited longest among those on offer. The offer moves once round all colours in
/// the course of the level, so even a narrow one leaves none out.
void Deal(Level& level, const Dealing& dealing, engine::Random& random) {
    const std::vector<Step> order = PeelingOrder(level, dealing, random);
    const int colours = level.source.taping.colours;
    const int trays = static_cast<int>(order.size()) / 3;
    std::vector<int> ring(ColoursByContrast.begin(), ColoursByContrast.begin() + colours);
    random.Shuffle(ring);
    std::vector<int> lastDealt(colours, -1);
    for (int tray = 0; tray < trays; ++tray) {
        const auto steps = std::span(order).subspan(3 * static_cast<size_t>(tray), 3);
        const float room = static_cast<float>(steps.front().choices) / std::max(dealing.freeTapesPerColour, 0.01f);
        const int offer = engine::Clamp(engine::RoundToInt(room), 2, colours);
        const int first = tray * colours / trays;
        int chosen = first;
        for (int next = first + 1; next < first + offer; ++next)
            chosen = lastDealt[next % colours] < lastDealt[chosen] ? next % colours : chosen;
        lastDealt[chosen] = tray;
        for (const Step& step : steps)
            level.tapes[step.tape].colour = ring[chosen];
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

void DealColours(Level& level, const Dealing& dealing, engine::Random& random) {
    LevelSource& source = level.source;
    const int count = static_cast<int>(source.tapes.size());
    if (count % 3 != 0 || count < 3 * source.taping.colours)
        throw LevelError(fmt::format("{} tapes do not make whole trays of {} colours", count, source.taping.colours));
    const auto sourceOf = [&](const Tape& tape) {
        return std::ranges::find(source.tapes, tape.name, &TapeSource::name);
    };
    int least = std::numeric_limits<int>::max();
    for (int deal = 0; deal < Deals && least > 0; ++deal) {
        Deal(level, dealing, random);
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
    DealColours(level, {.mix = mix}, random);
    return std::move(level.source);
}

} // namespace peelbox::leveltool
