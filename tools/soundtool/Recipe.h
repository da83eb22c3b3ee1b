#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace peelbox {

/// What a layer of an instrument is made of.
enum class Source : std::uint8_t {
    Tone,    ///< A sine, optionally modulated by a second one.
    Noise,   ///< White noise through a band-pass filter.
    Crackle, ///< Uneven clicks through a band-pass filter: glue letting go, bristles, grit.
};

/// One strand of an instrument's sound. Times are in seconds.
struct Layer {
    Source source = Source::Tone;
    float gain = 1;
    float ratio = 1; ///< The tone's frequency or the filter's centre, as a multiple of the note's.
    float hertz = 0; ///< When above 0, a fixed frequency in place of `ratio`.
    float delay = 0; ///< From the note's start to the layer's.
    float attack = 0.002f;
    float decay = 0;        ///< Time to fall to 1/e; 0 holds the level for as long as the note lasts.
    float release = 0.05f;  ///< Fade after the note's end.
    float bend = 0;         ///< Semitones off pitch at the start.
    float bendTime = 0.05f; ///< Time for the bend to fall to 1/e.
    float vibrato = 0;      ///< Depth in semitones.
    float vibratoRate = 5;
    float modRatio = 1;    ///< Tone: the modulator's frequency as a multiple of the tone's.
    float modDepth = 0;    ///< Tone: in radians.
    float modDecay = 0;    ///< Tone: as `decay`, for the depth.
    float resonance = 1;   ///< Noise and crackle: the filter's quality factor.
    float clickRate = 200; ///< Crackle: clicks a second.
    float jitter = 0.5f;   ///< Crackle: 0 is a steady buzz, 1 is rain.
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

struct Note {
    double start = 0;
    double length = 0;
    int key = 69; ///< In semitones; 69 is A4, 440 Hz.
    float strength = 1;
};

/// The notes that one instrument plays.
struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0; ///< -1 is left, 1 is right.
};

/// All that is needed to synthesise one sound or piece of music.
struct Recipe {
    double length = 0; ///< Seconds.
    bool loop = false; ///< Whatever rings past the end sounds again at the start.
    int sampleRate = 44100;
    int channels = 1;
    float loudness = -20; ///< Decibels, as `Loudness` measures them.
    float reverb = 0;     ///< Level of the room beside the dry sound.
    float reverbTime = 1; ///< Seconds for the room to fall by 60 dB.
    std::vector<Track> tracks;
};

/// Both throw `std::runtime_error`, naming the file and what is wrong in it.
Instruments LoadInstruments(const std::filesystem::path& file);
Recipe LoadRecipe(const std::filesystem::path& file, const Instruments& instruments);

} // namespace peelbox
