#pragma once

#include <algorithm>
#include <cmath>

namespace peelbox {

/// A slider's 0..1 in decibels, from -80 to 0.
inline float ToLogarithmicVolume(float sliderValue) {
    return 20 * std::log10(std::max(sliderValue, 0.0001f));
}

/// Bends 0..1 so that a fade along it sounds even.
inline float ToLogarithmicFraction(float fraction) {
    return std::log10(fraction * 9 + 1);
}

} // namespace peelbox
