/*
 * Turns the authored texts into lists of numbers and checks that both lists have content. Parsing
 * throws on a bad piece, and ValidateData turns that into a message. The getters prefer the cached
 * lists and parse the texts only when a cache is empty.
 */
#include "game/feedback/haptics/AndroidHapticData.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

#include <stdexcept>

namespace peelbox {
namespace {

// The number type follows from the reader passed in, which returns nothing for a piece it cannot
// read.
template <class Number>
std::vector<Number> ParseCommaSeparatedArray(std::string_view text, std::optional<Number> (*read)(std::string_view),
                                             std::string_view dataType) {
    constexpr const char* Problem = "expected a whole number in range";
    std::vector<Number> numbers;
    if (engine::IsBlank(text))
        return numbers;
    for (const std::string_view piece : engine::Split(text, ',')) {
        // Empty pieces are passed over, so "10,,20" reads as 10 and 20.
        if (piece.empty())
            continue;
        const std::optional<Number> number = read(piece);
        if (!number) {
            engine::LogWarning("Failed to parse {} value '{}': {}", dataType, piece, Problem);
            throw std::invalid_argument(Problem);
        }
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

std::vector<std::int64_t> AndroidHapticData::ParseTimings(std::string_view text) {
    return ParseCommaSeparatedArray(text, engine::ParseInt64, "timings");
}

std::vector<int> AndroidHapticData::ParseAmplitudes(std::string_view text) {
    return ParseCommaSeparatedArray(text, engine::ParseInt, "amplitudes");
}

// The parsed list is not stored, so until RefreshCache fills the cache each call parses again and
// can throw.
std::vector<std::int64_t> AndroidHapticData::Timings() const {
    return cachedTimings.empty() ? ParseTimings(timingsInput) : cachedTimings;
}

std::vector<int> AndroidHapticData::Amplitudes() const {
    return cachedAmplitudes.empty() ? ParseAmplitudes(amplitudesInput) : cachedAmplitudes;
}

void AndroidHapticData::RefreshCache() {
    cachedTimings = ParseTimings(timingsInput);
    cachedAmplitudes = ParseAmplitudes(amplitudesInput);
}

AndroidHapticData::Validation AndroidHapticData::ValidateData() const {
    try {
        const bool hasTimings = !Timings().empty();
        const bool hasAmplitudes = !Amplitudes().empty();
        if (hasTimings && hasAmplitudes)
            return {.valid = true};
        // When both lists are empty, the message names the timings.
        return {.message = hasTimings ? "Amplitudes array is null or empty" : "Timings array is null or empty"};
    } catch (const std::invalid_argument& error) {
        return {.message = fmt::format("Validation error: {}", error.what())};
    }
}

} // namespace peelbox
