#pragma once

#include <span>
#include <string>
#include <vector>

// All of these draw from the world's dice.
namespace peelbox {

/// `max` is excluded.
int RandomInt(int min, int max);
/// An index, as likely as its weight is large; 0 when there is nothing to choose from.
int RandomWeights(std::span<const int> weights);
int RandomWeights(std::span<const float> weights);
/// True with a probability of `percent`, which runs from 0 to 1.
bool RandomPercent(float percent);
/// Shares `total` out among `size` places: up to `maxDish` for each, and all that is left for the last.
std::vector<int> RandomQuantity(int size, int maxDish, int total);
/// 32 hexadecimal digits in five groups.
std::string GetGuid();

} // namespace peelbox
