/*
 * Converts between linear gain and decibels, where a factor of ten is 20 dB.
 */
#pragma once

#include <cmath>

namespace peelbox {

constexpr float SilenceDecibels = -144;

inline float LinearToDecibel(float linear) {
    // The logarithm of 0 is minus infinity, so silence gets a finite value; 0.5 gives about -6.
    return linear == 0 ? SilenceDecibels : 20 * std::log10(linear);
}

inline float DecibelToLinear(float decibels) {
    return std::pow(10.0f, decibels / 20);
}

} // namespace peelbox
