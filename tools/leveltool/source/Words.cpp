/*
 * Splits a line into words once, then hands them out through a position that only moves forward.
 * Peek and HasNumber look without moving; the readers check the next word first and move past it
 * only if it fits, so Refuse can still quote the word at fault.
 */
#include "leveltool/source/Words.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>

namespace peelbox::leveltool {
namespace {

constexpr float LargestNumber = 1e6f;

// The whole word must be a number, so "2x" is none. The limit also turns away "inf" and "nan",
// which from_chars accepts: a comparison with nan is false.
std::optional<float> ToNumber(std::string_view word) {
    float number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    const bool isValid = error == std::errc() && end == word.end() && std::abs(number) <= LargestNumber;
    return isValid ? std::optional(number) : std::nullopt;
}

} // namespace

Words::Words(std::string_view line) {
    constexpr std::string_view Gaps = " \t\r,";
    // Without a comment, find gives npos and the whole line stays.
    line = line.substr(0, line.find("//"));
    for (size_t start = line.find_first_not_of(Gaps); start != std::string_view::npos;) {
        const size_t end = line.find_first_of(Gaps, start);
        _words.emplace_back(line.substr(start, end - start));
        start = line.find_first_not_of(Gaps, end);
    }
}

std::string_view Words::Peek() const {
    return IsDone() ? std::string_view() : _words[_next];
}

std::string Words::Word() {
    if (IsDone())
        Refuse("a name");
    return _words[_next++];
}

bool Words::Take(std::string_view word) {
    if (Peek() != word)
        return false;
    ++_next;
    return true;
}

int Words::Choice(std::initializer_list<std::string_view> choices) {
    const auto* found = std::ranges::find(choices, Peek());
    if (found == choices.end())
        Refuse(fmt::format("one of {}", fmt::join(choices, ", ")));
    ++_next;
    return static_cast<int>(found - choices.begin());
}

// Needs at least one word. Gaps become single spaces, so commas are lost.
std::string Words::Rest() {
    std::string text = Word();
    while (!IsDone())
        text += " " + Word();
    return text;
}

bool Words::HasNumber() const {
    return ToNumber(Peek()).has_value();
}

float Words::Number() {
    const std::optional<float> number = ToNumber(Peek());
    if (!number)
        Refuse("a number");
    ++_next;
    return *number;
}

float Words::Positive() {
    // A word that is no number counts as 0 here and gets the same message.
    if (ToNumber(Peek()).value_or(0) <= 0)
        Refuse("a number above 0");
    return Number();
}

int Words::Integer(int lowest, int highest) {
    const float number = ToNumber(Peek()).value_or(0.5f);
    if (number != std::floor(number) || number < static_cast<float>(lowest) || number > static_cast<float>(highest))
        Refuse(fmt::format("a whole number from {} to {}", lowest, highest));
    return static_cast<int>(Number());
}

Vec2 Words::Pair() {
    // Braces fix the order of the two reads; parentheses would leave it open.
    return Vec2{Number(), Number()};
}

Vec3 Words::Triple() {
    return Vec3{Number(), Number(), Number()};
}

Vec2 Words::Size() {
    const float width = Positive();
    return {width, HasNumber() ? Positive() : width};
}

Polygon Words::Points(size_t fewest) {
    Polygon points;
    // Below the minimum, Pair is called even without a number, so that it reports what is absent.
    // An odd count such as "1 2 3" fails in the second pair.
    while (HasNumber() || points.size() < fewest)
        points.push_back(Pair());
    return points;
}

void Words::Refuse(std::string_view expected) const {
    throw LevelError(IsDone() ? fmt::format("expected {} at the end of the line", expected)
                              : fmt::format("expected {}, not \"{}\"", expected, Peek()));
}

// Blank lines are kept, but a final line break adds none: "a\n\nb\n" gives "a", "" and "b". The
// views point into the text, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = std::min(text.find('\n'), text.size());
        lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return lines;
}

} // namespace peelbox::leveltool
