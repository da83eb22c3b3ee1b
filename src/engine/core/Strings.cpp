/*
 * Parses, formats, trims, compares and splits text, and converts between UTF-8 and code points.
 * The public parsers share one template, which trims, drops a plus sign and demands that the
 * number use up the rest. Comparisons work on lower-case copies, while `Trim` and `Split` return
 * views that live only as long as the caller's text.
 */
#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <bit>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr char32_t ReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes a minus but no plus. "+5" becomes "5", while "+-5" keeps its plus and so
    // fails.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` short of the end catches leftovers, such as the "x" in "12x"; empty text already
    // fails with an error.
    if (error != std::errc{} || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return Parse<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return Parse<double>(text);
}

std::string FloatText(float value) {
    return fmt::format("{}", value);
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // For " ab " the first index is 1 and the last 2, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // `ToLower` keeps the length, so texts of different sizes are refused without making copies.
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view part) {
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // "a,,b" gives "a", "" and "b"; empty text gives one empty piece.
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: none for ASCII, two for 0xC3. Exactly one
    // marks a continuation byte, which cannot start a character.
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return ReplacementCharacter;

    // The shift binds tighter than the mask: 0xC3 & 0x3F leaves 3, and a following 0xA9 makes it 3
    // << 6 | 0x29, which is U+00E9.
    char32_t codePoint = lead & 0xff >> length;
    for (int i = 1; i < length; ++i) {
        // The unexpected byte stays in `text`, so the next call reads it as the start of a
        // character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return ReplacementCharacter;
        codePoint = codePoint << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return codePoint;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int following = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask: 0xC0, 0xE0 or 0xF0 for one, two or three
    // following bytes. U+00E9 gives 0xC3, then 0xA9.
    text += static_cast<char>(0xff80 >> following | codePoint >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (codePoint >> 6 * i & 0x3f));
}

} // namespace engine
