/*
 * Cuts a command line into words from the left. Every getter goes through Take, which moves
 * `_rest` past the word and its blanks, so words must be asked for in their order. `_rest` is a
 * view, so the text passed in must outlive the object.
 */
#include "playtest/driver/CommandLine.h"

#include "engine/core/Strings.h"

#include <fmt/core.h>

#include <stdexcept>

namespace peelbox {

using namespace engine;

CommandLine::CommandLine(std::string_view text) : _rest(Trim(text)) {}

std::string CommandLine::Take(std::size_t length, std::string_view what) {
    if (_rest.empty())
        throw std::runtime_error(fmt::format("{} is missing", what));
    // Word passes `npos` when no blank follows, and `substr` then takes all that is left.
    const std::string_view taken = _rest.substr(0, length);
    _rest = Trim(_rest.substr(taken.size()));
    return std::string(taken);
}

std::string CommandLine::Word(std::string_view what) {
    return Take(_rest.find_first_of(" \t"), what);
}

std::string CommandLine::Rest(std::string_view what) {
    return Take(_rest.size(), what);
}

int CommandLine::Count(std::string_view what) {
    // -1 stands for text that is no number, so "abc" and "-3" fail the same check.
    const int count = ParseInt(Word(what)).value_or(-1);
    if (count < 0)
        throw std::runtime_error(fmt::format("{} must be a whole number from 0 up", what));
    return count;
}

double CommandLine::Number(std::string_view what, double low, double high) {
    const std::optional<double> number = ParseDouble(Word(what));
    // Both bounds are themselves allowed.
    if (!number || *number < low || *number > high)
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}", what, low, high));
    return *number;
}

Vec2 CommandLine::Point() {
    // A dragging finger may leave the picture.
    constexpr double Reach = 100'000;
    const double x = Number("X", -Reach, Reach);
    return {x, Number("Y", -Reach, Reach)};
}

void CommandLine::End() const {
    if (!_rest.empty())
        throw std::runtime_error(fmt::format("unexpected \"{}\"", _rest));
}

} // namespace peelbox
