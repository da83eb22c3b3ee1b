/*
 * Measures a wave and encodes it as a file, without changing it. Both measurements are in decibels
 * relative to full scale and give minus infinity for silence, which callers must expect. Loudness
 * and encoding take their length from the first channel, so there must be at least one and none
 * may differ in length.
 */
#include "soundtool/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace peelbox {
namespace {

constexpr double LoudnessWindow = 0.2;
constexpr double LowestHeardFrequency = 150;

void AppendLittleEndian(std::string& bytes, std::size_t value, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

} // namespace

float Peak(const Wave& wave) {
    float peak = 0;
    for (const Samples& channel : wave.channels)
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    return 20 * std::log10(peak);
}

float Loudness(const Wave& wave) {
    std::vector<double> power(wave.channels.front().size());
    // How far the running bass estimate moves towards each sample, about 0.02 at 48000 Hz.
    // Subtracting that estimate leaves the higher frequencies.
    const double follow = 2 * std::numbers::pi * LowestHeardFrequency / wave.sampleRate;
    for (const Samples& channel : wave.channels) {
        double bass = 0;
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double heard = channel[i] - bass;
            bass += follow * heard;
            power[i] += heard * heard;
        }
    }

    const auto window = static_cast<std::size_t>(LoudnessWindow * wave.sampleRate);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        // Slides the window by adding the newest power and dropping the one that has just left it.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    // Always divides by a full window, so a sound shorter than that measures quieter, as if padded
    // with silence.
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window * wave.channels.size())));
}

std::string EncodeWav(const Wave& wave) {
    const std::size_t frames = wave.channels.front().size();
    const std::size_t frameSize = wave.channels.size() * 2;
    const auto sampleRate = static_cast<std::size_t>(wave.sampleRate);

    std::string bytes = "RIFF";
    // Counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for the
    // data chunk's header, then the samples.
    AppendLittleEndian(bytes, 36 + frames * frameSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, 1, 2); // Uncompressed.
    AppendLittleEndian(bytes, wave.channels.size(), 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * frameSize, 4);
    AppendLittleEndian(bytes, frameSize, 2);
    AppendLittleEndian(bytes, 16, 2);
    bytes += "data";
    AppendLittleEndian(bytes, frames * frameSize, 4);
    // Channels alternate within each frame. Samples must lie within full scale, since the cast to
    // 16 bits would wrap larger ones round to the opposite sign.
    for (std::size_t i = 0; i < frames; ++i)
        for (const Samples& channel : wave.channels)
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(std::lround(channel[i] * 32767)), 2);
    return bytes;
}

} // namespace peelbox
