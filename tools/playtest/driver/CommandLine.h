#pragma once

#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace peelbox {

/// The words of one command, taken from the left. A word that is missing or wrong throws, naming `what` it should be.
class CommandLine {
public:
    explicit CommandLine(std::string_view text);

    bool IsEmpty() const { return _rest.empty(); }
    std::string Word(std::string_view what);
    /// All that is left, spaces and all.
    std::string Rest(std::string_view what);
    /// Not below 0.
    int Count(std::string_view what);
    double Number(std::string_view what, double low, double high);
    engine::Vec2 Point();
    /// Throws when a word is left over.
    void End() const;

private:
    std::string Take(std::size_t length, std::string_view what);

    std::string_view _rest;
};

} // namespace peelbox
