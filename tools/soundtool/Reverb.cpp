/*
 * Gives each channel a reverb tail: six echo loops run side by side on the dry sound, their sum
 * passes through three diffusers in turn, and the result is mixed back in. The dry channel stays
 * untouched until that mix, since every loop reads it. Delays grow from channel to channel, so the
 * sides of a stereo wave differ.
 */
#include "soundtool/Reverb.h"

#include <array>
#include <cmath>

namespace peelbox {
namespace {

/// Seconds, with no common measure, so that the echoes never pile up into a pitch.
constexpr std::array EchoDelays{0.0297, 0.0331, 0.0371, 0.0411, 0.0437, 0.0479};
constexpr std::array DiffusionDelays{0.0113, 0.0051, 0.0017};
constexpr double DelayStretchPerChannel = 0.037;
constexpr float Damping = 0.35f;
constexpr float Diffusion = 0.6f;

/// Added to every echo so that a dying one never turns denormal, which is many times slower.
constexpr float NoiseFloor = 1e-18f;

void AddEchoes(const Samples& dry, std::size_t delay, float feedback, Samples& wet) {
    Samples echo(dry.size());
    float damped = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
        // Moves 65% of the way to the new input, a low-pass inside the loop that makes high notes
        // die sooner.
        damped += (1 - Damping) * (dry[i - delay] + feedback * echo[i - delay] + NoiseFloor - damped);
        echo[i] = damped;
        wet[i] += damped;
    }
}

void Diffuse(Samples& wet, std::size_t delay) {
    Samples line(wet.size());
    // An all-pass filter: a lone 1 comes out as -0.6, then 0.64, then 0.384, smeared in time with
    // no pitch favoured.
    for (std::size_t i = 0; i < wet.size(); ++i) {
        const float delayed = i >= delay ? line[i - delay] : 0;
        line[i] = wet[i] + Diffusion * delayed;
        wet[i] = delayed - Diffusion * line[i];
    }
}

} // namespace

void AddReverb(Wave& wave, float level, float time) {
    double stretch = 1;
    const auto toSamples = [&](double seconds) {
        return static_cast<std::size_t>(seconds * stretch * wave.sampleRate);
    };
    // Measured before any channel grows. The tail lasts until the echoes are 90 dB down.
    const std::size_t length = wave.channels.front().size() + toSamples(1.5 * time);
    for (Samples& channel : wave.channels) {
        channel.resize(length);
        Samples wet(length);
        for (const double delay : EchoDelays)
            AddEchoes(channel, toSamples(delay), static_cast<float>(std::pow(0.001, delay / time)), wet);
        for (const double delay : DiffusionDelays)
            Diffuse(wet, toSamples(delay));
        for (std::size_t i = 0; i < length; ++i)
            channel[i] += wet[i] * level / EchoDelays.size();
        stretch += DelayStretchPerChannel;
    }
}

} // namespace peelbox
