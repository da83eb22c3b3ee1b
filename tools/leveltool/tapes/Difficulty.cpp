/*
 * Turns a built level into a solver puzzle, counts how often a casual player wins it, and searches
 * for colours and stuck points that bring that rate into a wanted range. Tune builds the model and
 * its tapes once, then deals over that same level for up to 400 guesses, steering one hardness
 * value by the rate it measures. A quick count of 30 plays decides whether a guess is worth the
 * full count and the search for a winning order. One generator, seeded from the source, feeds the
 * guesses, so the order of its draws decides the outcome.
 */
#include "leveltool/tapes/Difficulty.h"

#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "leveltool/tapes/Taper.h"
#include "solver/Players.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::leveltool {
namespace {

constexpr int Plays = 300;
/// Enough to tell which way a guess is off.
constexpr int QuickPlays = 30;
constexpr int Guesses = 400;
constexpr int LastGentleLevel = 3;

std::vector<int> Numbers(const std::vector<size_t>& indices) {
    return {indices.begin(), indices.end()};
}

// The puzzle's indices are those of the level's own lists, so parts and tapes must be added in the
// level's order.
solver::Puzzle ToPuzzle(const Level& level, PlayedAs playedAs) {
    solver::Puzzle puzzle;
    BlockingGraph& graph = puzzle.graph;
    for (const std::vector<size_t>& over : level.partsOver)
        graph.parts.push_back({.partsOver = Numbers(over)});
    for (const Tape& tape : level.tapes) {
        // The tape is not in the graph yet, so the present size is the index it is about to get;
        // this must run before the push below.
        for (const size_t part : tape.holds)
            graph.parts[part].tapes.push_back(static_cast<int>(graph.tapes.size()));
        graph.tapes.push_back({.name = tape.name,
                               .color = static_cast<TapeColorName>(tape.colour),
                               .higherTapes = Numbers(tape.above),
                               .coveringParts = Numbers(tape.blockers),
                               .occluders = Numbers(tape.cover.occluders)});
    }
    if (playedAs == PlayedAs::Itself) {
        for (const auto& [progress, minimum, maximum, priority] : level.source.stuckPoints)
            puzzle.stuckPoints.push_back({progress, minimum, maximum, priority});
    }
    return puzzle;
}

std::vector<int> Depths(const BlockingGraph& graph) {
    std::vector<int> depths(graph.tapes.size());
    for (int tape = 0; tape < engine::Count(depths); ++tape)
        depths[tape] = engine::Count(CalculateTapeBlockers(graph, tape));
    return depths;
}

// A guess's hardness runs from 0 to 1. Its lower half mostly lets more colours into the narrow places, and its upper
// half mostly adds stuck points.

Dealing DealingFor(const LevelSource& source, const std::vector<int>& depths, float hardness, engine::Random& random) {
    // At hardness 0.25 about half of the guesses pass the depths on; from 0.5 up none do, as the
    // draw does not exceed 0.5. The fields draw in the order written, so swapping them changes
    // what a seed gives.
    return {.mix = source.taping.mix.value_or(14 * hardness),
            .freeTapesPerColour = engine::Lerp(7.0f, 0.0f, hardness / 0.6f) * random.Value(),
            .depths = random.Range(0.0f, 0.5f) > hardness ? depths : std::vector<int>()};
}

/// A level opens freely, tightens in its middle and ends freely; one that is marked hard always has such a stretch.
std::vector<StuckPoint> StuckPointsFor(const LevelSource& source, float hardness, engine::Random& random) {
    // At hardness 0.5 an unmarked level has no pressure and gets the single default point; a
    // marked one keeps 0.15, a stretch of about ten. At hardness 1 the stretch is 70 long.
    const float pressure = std::max(2 * hardness - 1, source.difficulty > 0 ? 0.15f : 0);
    const int length = engine::RoundToInt(70 * pressure);
    if (length < 5)
        return {{}};
    const int from = random.Range(10, 86 - length);
    const int cost = 1 + engine::FloorToInt(5 * pressure * random.Value());
    return {{}, {from, cost, cost + 3}, {from + length, 0, 0}};
}

// Signed: against 25 to 60, a rate of 80 misses by 20, one of 10 by -15, and one inside by 0.
int Miss(int rate, RateRange wanted) {
    return rate - std::clamp(rate, wanted.lowest, wanted.highest);
}

/// The middle half, so that the rate stays in range for other plays than those that were counted.
RateRange Core(RateRange range) {
    // 25 to 60 has a margin of 8 and becomes 33 to 52; 100 to 100 has none and stays as it is.
    const int margin = (range.highest - range.lowest) / 4;
    return {range.lowest + margin, range.highest - margin};
}

} // namespace

bool CanBeWon(const Level& level, PlayedAs playedAs) {
    solver::Referee referee(ToPuzzle(level, playedAs));
    return FindWinningOrder(referee, referee.Start()).has_value();
}

int WinRate(const Level& level, PlayedAs playedAs) {
    return CasualWinRate(ToPuzzle(level, playedAs), Plays);
}

RateRange UsualWinRate(const LevelSource& source) {
    constexpr std::array<RateRange, 3> ByDifficulty{{{70, 100}, {25, 60}, {5, 25}}};
    // Past the gentle levels, a difficulty outside 0 to 2 makes `at` throw.
    return source.number <= LastGentleLevel ? RateRange{100, 100} : ByDifficulty.at(source.difficulty);
}

LevelSource Tune(LevelSource source, RateRange wanted) {
    constexpr int QuickSlack = 8;
    Level level = BuildLevel(source);
    const std::vector<int> depths = Depths(ToPuzzle(level, PlayedAs::Itself).graph);
    engine::Random random(source.taping.seed);
    std::optional<LevelSource> nearest;
    int nearestRate = 0;
    float hardness = 0.5f;
    // The rate only leans on the hardness, and each deal scatters it, so the guesses feel their way along.
    for (int guess = 0; guess < Guesses; ++guess) {
        // The puzzle reads its stuck points from level.source, so they must be in place before the
        // plays are counted.
        level.source.stuckPoints = StuckPointsFor(source, hardness, random);
        DealColours(level, DealingFor(source, depths, hardness, random), random);
        int rate = CasualWinRate(ToPuzzle(level, PlayedAs::Itself), QuickPlays);
        // Thirty plays are coarse, so a near miss gets the full count too. Until something is
        // kept, so does every guess.
        if (std::abs(Miss(rate, Core(wanted))) <= QuickSlack || !nearest) {
            rate = WinRate(level, PlayedAs::Itself);
            const bool isNearer = std::abs(Miss(rate, Core(wanted))) < std::abs(Miss(nearestRate, Core(wanted)));
            // The winning orders are sought last, and only for a guess that would be kept. Both
            // ways of playing must have one.
            if ((isNearer || !nearest) && CanBeWon(level, PlayedAs::Itself) && CanBeWon(level, PlayedAs::LoopLevel)) {
                nearest = level.source;
                nearestRate = rate;
            }
        }
        if (nearest && Core(wanted).Contains(nearestRate))
            break;
        // A rate in the core gets here only if the level could not be won, and then the next guess
        // is made easier too.
        hardness = engine::Clamp01(hardness + (Miss(rate, Core(wanted)) > 0 ? 0.05f : -0.05f));
    }
    // After the last guess a rate outside the core will still do, as long as it is in the wanted
    // range itself.
    if (!nearest || !wanted.Contains(nearestRate)) {
        throw LevelError(fmt::format("no colours give a win rate of {} to {} %; {}", wanted.lowest, wanted.highest,
                                     hardness > 0.5f ? "add colours, or hide and cross more tapes"
                                                     : "use fewer colours or another seed, or stack fewer parts"));
    }
    return *nearest;
}

} // namespace peelbox::leveltool
