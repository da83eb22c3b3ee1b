#pragma once

#include "soundtool/Wave.h"

namespace peelbox {

/// Adds a soft room at `level`, falling by 60 dB in `time` seconds, and lengthens the wave to hold its tail.
void AddReverb(Wave& wave, float level, float time);

} // namespace peelbox
