/*
 * Turns plain draws from the world's dice into weighted picks, random shares and identifiers. Both
 * RandomWeights overloads go through one template, so whole and fractional weights follow the same
 * steps.
 */
#include "game/framework/RandomChoices.h"

#include "engine/core/Lists.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

#include <numeric>

namespace peelbox {

using namespace engine;

namespace {

template <class Weight>
int PickByWeight(std::span<const Weight> weights) {
    // Weights 2, 3 and 5 with a draw of 4: 4 is not below 2, so 2 remains, which is below 3, and
    // the index is 1.
    Weight draw = Dice().Range(Weight(0), std::accumulate(weights.begin(), weights.end(), Weight(0)));
    for (int i = 0; i < Count(weights); ++i) {
        if (draw < weights[i])
            return i;
        draw -= weights[i];
    }
    // Reached when no weight exceeds the rest of the draw, as with an empty span.
    return 0;
}

} // namespace

int RandomInt(int min, int max) {
    return Dice().Range(min, max);
}

int RandomWeights(std::span<const int> weights) {
    return PickByWeight(weights);
}

int RandomWeights(std::span<const float> weights) {
    return PickByWeight(weights);
}

bool RandomPercent(float percent) {
    return percent >= Dice().Value();
}

std::vector<int> RandomQuantity(int size, int maxDish, int total) {
    if (size <= 0 || maxDish <= 0 || total <= 0)
        return {};
    std::vector<int> shares(size);
    for (int i = 0; i < size && total > 0; ++i) {
        // Each place but the last gets at least 1. If the total runs out early, the remaining
        // places stay 0.
        shares[i] = i == size - 1 ? total : 1 + RandomInt(0, std::min(maxDish, total));
        total -= shares[i];
    }
    return shares;
}

std::string GetGuid() {
    const std::uint64_t high = Dice().Next();
    const std::uint64_t low = Dice().Next();
    std::string digits = fmt::format("{:016x}{:016x}", high, low);
    // Working from the back keeps the earlier positions valid while dashes are inserted.
    for (const std::size_t groupEnd : {20, 16, 12, 8})
        digits.insert(groupEnd, "-");
    return digits;
}

} // namespace peelbox
