/*
 * Renders a recipe by mixing its tracks into one wave, adding any reverb, fitting the result to
 * the requested length and scaling it to the requested loudness. Each step changes the same wave
 * in place, and the order matters. Notes may ring past the end, where a loop folds them back onto
 * its start and other sounds drop them. Loudness is set last, so it is measured on exactly the
 * samples that remain.
 */
#include "soundtool/Synthesise.h"

#include "soundtool/Instrument.h"
#include "soundtool/Reverb.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace peelbox {
namespace {

/// The last part of a sound that does not loop, over which it fades to nothing.
constexpr std::size_t FadeOutFraction = 5;

std::size_t ToFrames(double seconds, int sampleRate) {
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

void AddNote(const Samples& note, std::size_t start, float gain, float pan, Wave& wave) {
    for (std::size_t side = 0; side < wave.channels.size(); ++side) {
        Samples& channel = wave.channels[side];
        channel.resize(std::max(channel.size(), start + note.size()));
        // The squares of the two side factors add up to 2, so panning keeps a note's power: 0.5
        // gives about 0.71 and 1.22. The pan must stay within -1 to 1, or a root is not a number.
        const float level = gain * (wave.channels.size() == 1 ? 1 : std::sqrt(side == 0 ? 1 - pan : 1 + pan));
        for (std::size_t i = 0; i < note.size(); ++i)
            channel[start + i] += note[i] * level;
    }
}

void AddTrack(const Track& track, Wave& wave) {
    // Music repeats a handful of notes hundreds of times: each is worked out once.
    std::map<std::pair<int, std::size_t>, Samples> played;
    for (const Note& note : track.notes) {
        Samples& samples = played[{note.key, ToFrames(note.length, wave.sampleRate)}];
        if (samples.empty())
            samples = PlayNote(track.instrument, note.key, note.length, wave.sampleRate);
        AddNote(samples, ToFrames(note.start, wave.sampleRate), track.gain * note.strength, track.pan, wave);
    }
}

/// Everything so far is linear, so this is exactly what endless repetition would sound like: there is no seam.
void WrapTail(Samples& channel, std::size_t length) {
    // With a length of 100, sample 250 is added to sample 50.
    for (std::size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

void FadeOut(Samples& channel, std::size_t length) {
    channel.resize(length);
    const std::size_t fade = length / FadeOutFraction;
    // Runs backwards from silence at the last sample: of 1000 samples, number 999 is multiplied by
    // 0 and number 800 by 199/200.
    for (std::size_t i = 0; i < fade; ++i)
        channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void SetLoudness(Wave& wave, float loudness) {
    const float change = loudness - Loudness(wave);
    // Silence measures minus infinity, which no finite gain can raise.
    if (!std::isfinite(change))
        throw std::runtime_error("the recipe is silent");
    // Scaling moves the peak by the same decibels, so this is known before any sample changes: -3
    // raised by 4 is 2 above the limit of -1.
    if (const float excess = Peak(wave) + change - HighestPeak; excess > 0)
        throw std::runtime_error(fmt::format("the sound would clip: lower its loudness by {:.1f} dB", excess));
    const float gain = std::pow(10.0f, change / 20);
    for (Samples& channel : wave.channels)
        for (float& sample : channel)
            sample *= gain;
}

} // namespace

Wave Synthesise(const Recipe& recipe) {
    Wave wave{.sampleRate = recipe.sampleRate,
              .channels = std::vector<Samples>(static_cast<std::size_t>(recipe.channels))};
    for (const Track& track : recipe.tracks)
        AddTrack(track, wave);
    if (recipe.reverb > 0)
        AddReverb(wave, recipe.reverb, recipe.reverbTime);

    // At least one frame, because wrapping divides by the length.
    const std::size_t length = std::max<std::size_t>(ToFrames(recipe.length, recipe.sampleRate), 1);
    for (Samples& channel : wave.channels) {
        if (recipe.loop)
            WrapTail(channel, length);
        else
            FadeOut(channel, length);
    }
    SetLoudness(wave, recipe.loudness);
    return wave;
}

} // namespace peelbox
