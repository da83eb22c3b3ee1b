#include "soundtool/Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace peelbox {
namespace {

constexpr double Pi = std::numbers::pi;

/// After this many decay times a layer is 80 dB down.
constexpr double AudibleDecays = 9.2;

/// As a fraction of the sample rate; anything higher would fold back as a wrong note.
constexpr double HighestFrequency = 0.45;

double Decay(double time, double decayTime) {
    return decayTime > 0 ? std::exp(-time / decayTime) : 1;
}

/// A quarter sine, so that a release and an attack of equal length add up to a steady power.
double Rise(double time, double duration) {
    return time >= duration ? 1 : std::sin(Pi / 2 * time / duration);
}

double Envelope(const Layer& layer, double time, double length) {
    return layer.gain * Rise(time, layer.attack) * Decay(time, layer.decay) *
           Rise(length + layer.release - time, layer.release);
}

double Detune(const Layer& layer, double time) {
    if (layer.bend == 0 && layer.vibrato == 0)
        return 1;
    const double semitones =
        layer.bend * Decay(time, layer.bendTime) + layer.vibrato * std::sin(2 * Pi * layer.vibratoRate * time);
    return std::exp2(semitones / 12);
}

/// A state-variable filter, which stays stable while its centre sweeps.
class BandPass {
public:
    /// `centre` is a fraction of the sample rate.
    double Filter(double input, double centre, double resonance) {
        const double g = std::tan(Pi * std::min(centre, HighestFrequency));
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / resonance));
        _low += 2 * g * band;
        _band = 2 * band - _band;
        return band / resonance;
    }

private:
    double _band = 0;
    double _low = 0;
};

/// Makes one layer's raw signal, a sample at a time.
class Generator {
public:
    Generator(const Layer& layer, int sampleRate, unsigned seed)
        : _layer(layer), _sampleRate(sampleRate), _random(seed) {}

    double Next(double time, double frequency) {
        const double detune = Detune(_layer, time);
        const double cyclesPerSample = frequency * detune / _sampleRate;
        if (_layer.source == Source::Tone)
            return Tone(time, cyclesPerSample);
        const double input = _layer.source == Source::Noise ? Spread() : Click(detune);
        // A second pass takes off the hiss that a single filter's wide skirts let through.
        return _second.Filter(_first.Filter(input, cyclesPerSample, _layer.resonance), cyclesPerSample, 0.7);
    }

private:
    double Tone(double time, double cyclesPerSample) {
        double angle = 2 * Pi * _phase;
        _phase += cyclesPerSample;
        if (_layer.modDepth != 0)
            angle += _layer.modDepth * Decay(time, _layer.modDecay) * std::sin(angle * _layer.modRatio);
        return cyclesPerSample < HighestFrequency ? std::sin(angle) : 0;
    }

    double Click(double detune) {
        _phase -= _layer.clickRate * detune / _sampleRate;
        if (_phase > 0)
            return 0;
        _phase += 1 + _layer.jitter * Spread();
        // Scaled so that crackle is about as strong as noise, however dense it is.
        return (1 + 0.6 * Spread()) * std::sqrt(_sampleRate / _layer.clickRate / 3);
    }

    /// From -1 to 1. The standard distributions differ between libraries; the engine's raw output does not.
    double Spread() { return static_cast<double>(_random()) / (std::mt19937::max() / 2.0) - 1; }

    Layer _layer;
    double _sampleRate;
    std::mt19937 _random;
    double _phase = 0;
    BandPass _first;
    BandPass _second;
};

} // namespace

Samples PlayNote(const Instrument& instrument, int key, double length, int sampleRate) {
    const double noteFrequency = 440 * std::exp2((key - 69) / 12.0);
    Samples samples;
    for (const Layer& layer : instrument) {
        double duration = length + layer.release;
        if (layer.decay > 0)
            duration = std::min(duration, layer.decay * AudibleDecays);
        const auto first = static_cast<std::size_t>(static_cast<double>(layer.delay) * sampleRate);
        const auto count = static_cast<std::size_t>(duration * sampleRate);
        samples.resize(std::max(samples.size(), first + count));

        // All layers share a seed, so crackle layers of one rate are one set of clicks ringing in several bands.
        Generator generator(layer, sampleRate, static_cast<unsigned>(key));
        const double frequency = layer.hertz > 0 ? layer.hertz : noteFrequency * layer.ratio;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / sampleRate;
            samples[first + i] += static_cast<float>(generator.Next(time, frequency) * Envelope(layer, time, length));
        }
    }
    return samples;
}

} // namespace peelbox
