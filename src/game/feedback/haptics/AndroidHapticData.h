#pragma once

#include "engine/core/Describe.h"

#include <cstdint>
#include <string>
#include <vector>

namespace peelbox {

/// A waveform as it is authored: two texts of numbers between commas, and optionally what they read as.
struct AndroidHapticData {
    struct Validation {
        bool valid = false;
        /// What is wrong; empty when nothing is.
        std::string message;
    };

    /// Milliseconds.
    std::string timingsInput;
    /// 0 (a pause) to 255.
    std::string amplitudesInput;
    /// While one is empty, its text counts.
    std::vector<std::int64_t> cachedTimings;
    std::vector<int> cachedAmplitudes;

    /// These warn and throw `std::invalid_argument` when a piece of a text is no number.
    static std::vector<std::int64_t> ParseTimings(std::string_view text);
    static std::vector<int> ParseAmplitudes(std::string_view text);
    std::vector<std::int64_t> Timings() const;
    std::vector<int> Amplitudes() const;
    void RefreshCache();

    /// The two lists need not be of one length.
    Validation ValidateData() const;
    bool IsValid() const { return ValidateData().valid; }

    ENGINE_RECORD(AndroidHapticData, timingsInput, amplitudesInput, cachedTimings, cachedAmplitudes)
};

} // namespace peelbox
