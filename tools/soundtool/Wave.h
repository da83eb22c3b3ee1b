#pragma once

#include <string>
#include <vector>

namespace peelbox {

using Samples = std::vector<float>;

/// Sound being worked on: equally long channels, full scale at 1.
struct Wave {
    int sampleRate = 0;
    std::vector<Samples> channels;
};

/// The largest sample, in decibels below full scale.
float Peak(const Wave& wave);

/// The level of the loudest fifth of a second in decibels, with the deep bass left out as the ear leaves it out.
float Loudness(const Wave& wave);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Wave& wave);

} // namespace peelbox
