#pragma once

#include "soundtool/Recipe.h"
#include "soundtool/Wave.h"

namespace peelbox {

/// Decibels. The margin is for the peaks that resampling finds between two samples.
constexpr float HighestPeak = -1;

/// Plays the recipe at the loudness it asks for. Throws `std::runtime_error` when that would be silent or clip.
Wave Synthesise(const Recipe& recipe);

} // namespace peelbox
