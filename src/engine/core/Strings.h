#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// None of this depends on the locale; letter case means ASCII letters.
namespace engine {

/// The whole text must be the number, with an optional sign and white space around it; overflow is a failure.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// As strict as `ParseInt`, and refuses NaN and infinity.
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The shortest text that reads back as the same `float`.
std::string FloatText(float value);
/// "True" or "False".
const char* BoolText(bool value);

std::string_view Trim(std::string_view text);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool ContainsIgnoringCase(std::string_view text, std::string_view part);
/// Keeps empty pieces. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Takes the first character off UTF-8 `text`, which must not be empty. A malformed byte gives U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

} // namespace engine
