/*
 * Turns JSON files into instruments and recipes, and refuses whatever is missing, misspelt or out
 * of range. Each JSON object is wrapped in a Fields, from which the readers take what they know
 * before Finish rejects the rest. Errors are thrown without a place where they arise, and each
 * Within they pass on the way out puts its own in front. Instruments must be loaded first, because
 * a track looks its instrument up by name.
 */
#include "soundtool/Recipe.h"

#include "soundtool/Score.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <stdexcept>

namespace peelbox {
namespace {

using nlohmann::json;

constexpr float LongestTime = 600;
constexpr float HighestHertz = 20000;

/// Takes an object's fields one by one, so that a misspelt one is left over and reported.
class Fields {
public:
    // Works on a copy, since taking a field erases it. JSON that is not an object throws here.
    explicit Fields(const json& object) : _left(object.get<json::object_t>()) {}

    template <typename T>
    T Take(const char* name) {
        const auto field = _left.find(name);
        if (field == _left.end())
            throw std::runtime_error(fmt::format("\"{}\" is missing", name));
        // Copied out before the erase, which destroys the field. A value of the wrong type throws.
        T value = field->second.get<T>();
        _left.erase(field);
        return value;
    }

    template <typename T>
    T Take(const char* name, T fallback) {
        // The fallback stands in only for an absent field; one that is present but null still has
        // to convert, and throws for a number or a string.
        return _left.contains(name) ? Take<T>(name) : fallback;
    }

    /// `value` stays as it is when the field is absent, and must lie in the range either way.
    template <typename T>
    void Read(const char* name, T& value, double lowest, double highest) {
        // The default is checked as well, which makes some fields compulsory: `length` starts at 0
        // but must be at least 0.01, so a recipe without it is refused.
        value = Take(name, value);
        if (value < lowest || value > highest)
            throw std::runtime_error(fmt::format("\"{}\" must be from {} to {}", name, lowest, highest));
    }

    void Finish() const {
        // Call this after the last Take or Read, or a valid field still waiting its turn is
        // reported as unknown.
        if (!_left.empty())
            throw std::runtime_error(fmt::format("unknown field \"{}\"", _left.begin()->first));
    }

private:
    json::object_t _left;
};

/// Runs `read`, and says where it was reading should it fail.
auto Within(const std::string& place, auto read) {
    try {
        return read();
    } catch (const std::exception& error) {
        // Nested calls build a path from the inside out, such as the file, then "tracks[2]", then
        // the message. Errors of the JSON library also leave as `std::runtime_error`, as the
        // header promises.
        throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
    }
}

json Parse(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error("cannot be opened");
    return json::parse(stream);
}

Source ReadSource(const std::string& name) {
    if (name == "Tone")
        return Source::Tone;
    if (name == "Noise")
        return Source::Noise;
    if (name == "Crackle")
        return Source::Crackle;
    throw std::runtime_error(fmt::format("unknown source \"{}\"", name));
}

Layer ReadLayer(Fields fields) {
    // Fields left out keep the defaults of Layer, and a layer without a source is a tone.
    Layer layer{.source = ReadSource(fields.Take<std::string>("source", "Tone"))};
    fields.Read("gain", layer.gain, 0, 100);
    fields.Read("ratio", layer.ratio, 0.01, 100);
    fields.Read("hertz", layer.hertz, 0, HighestHertz);
    fields.Read("delay", layer.delay, 0, LongestTime);
    fields.Read("attack", layer.attack, 0, LongestTime);
    fields.Read("decay", layer.decay, 0, LongestTime);
    fields.Read("release", layer.release, 0, LongestTime);
    fields.Read("bend", layer.bend, -48, 48);
    fields.Read("bendTime", layer.bendTime, 0, LongestTime);
    fields.Read("vibrato", layer.vibrato, 0, 12);
    fields.Read("vibratoRate", layer.vibratoRate, 0, 100);
    fields.Read("modRatio", layer.modRatio, 0, 100);
    fields.Read("modDepth", layer.modDepth, 0, 100);
    fields.Read("modDecay", layer.modDecay, 0, LongestTime);
    // Neither this nor `clickRate` may reach 0, as the synthesis divides by both.
    fields.Read("resonance", layer.resonance, 0.1, 100);
    fields.Read("clickRate", layer.clickRate, 1, HighestHertz);
    fields.Read("jitter", layer.jitter, 0, 1);
    fields.Finish();
    return layer;
}

Instrument ReadInstrument(const json& layers) {
    Instrument instrument;
    for (const json& layer : layers)
        instrument.push_back(ReadLayer(Fields(layer)));
    return instrument;
}

// Takes the fields by reference, because the caller goes on to read the rest of the same track and
// then calls Finish.
std::vector<Note> ReadNotes(Fields& fields) {
    double start = 0;
    double step = 0;
    int times = 1;
    fields.Read("start", start, 0, LongestTime);
    fields.Read("step", step, 0.001, LongestTime);
    fields.Read("times", times, 1, 1000);

    const auto lines = fields.Take<std::vector<std::string>>("score");
    // The space keeps the last word of one line apart from the first of the next. Repeats are
    // joined as text before parsing, so bars are checked across all of them, and a "." that opens
    // a repeat lengthens the notes that ended the one before.
    std::string score;
    for (int time = 0; time < times; ++time)
        for (const std::string& line : lines)
            score += line + ' ';
    return ReadScore(score, start, step);
}

Track ReadTrack(Fields fields, const Instruments& instruments) {
    const auto name = fields.Take<std::string>("instrument");
    if (!instruments.contains(name))
        throw std::runtime_error(fmt::format("unknown instrument \"{}\"", name));
    // The track gets its own copy of the instrument, so a recipe does not depend on the map
    // afterwards.
    Track track{.instrument = instruments.at(name), .notes = ReadNotes(fields)};
    fields.Read("gain", track.gain, 0, 100);
    fields.Read("pan", track.pan, -1, 1);
    fields.Finish();
    return track;
}

Recipe ReadRecipe(Fields fields, const Instruments& instruments) {
    Recipe recipe;
    recipe.loop = fields.Take("loop", false);
    fields.Read("length", recipe.length, 0.01, LongestTime);
    fields.Read("sampleRate", recipe.sampleRate, 8000, 96000);
    fields.Read("channels", recipe.channels, 1, 2);
    fields.Read("loudness", recipe.loudness, -60, 0);
    fields.Read("reverb", recipe.reverb, 0, 10);
    fields.Read("reverbTime", recipe.reverbTime, 0.1, 10);
    // The place is formatted before the track is added, so the size is the index of the track
    // being read, from 0.
    for (const json& track : fields.Take<json::array_t>("tracks"))
        recipe.tracks.push_back(Within(fmt::format("tracks[{}]", recipe.tracks.size()),
                                       [&] { return ReadTrack(Fields(track), instruments); }));
    fields.Finish();
    return recipe;
}

} // namespace

Instruments LoadInstruments(const std::filesystem::path& file) {
    return Within(file.string(), [&] {
        Instruments instruments;
        for (const auto& entry : Parse(file).get<json::object_t>())
            instruments[entry.first] = Within(entry.first, [&] { return ReadInstrument(entry.second); });
        return instruments;
    });
}

Recipe LoadRecipe(const std::filesystem::path& file, const Instruments& instruments) {
    // Parsing happens inside the call, so that a file that cannot be opened or parsed is named
    // too.
    return Within(file.string(), [&] { return ReadRecipe(Fields(Parse(file)), instruments); });
}

} // namespace peelbox
