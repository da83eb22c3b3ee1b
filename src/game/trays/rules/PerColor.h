/*
 * Lists the tape colours and keeps a count for each in a plain array, indexed by the colour's
 * value.
 */
#pragma once

#include "game/data/TapeColorName.h"

#include <array>

namespace peelbox {

/// In ascending order of their values.
constexpr std::array<TapeColorName, TapeColorCount> EveryTapeColor{
    TapeColorName::Red,   TapeColorName::Orange,    TapeColorName::Yellow, TapeColorName::Blue,
    TapeColorName::Brown, TapeColorName::PinkLight, TapeColorName::Green,  TapeColorName::Purple};

/// One number for each colour, 0 at first.
class PerColor {
public:
    int& operator[](TapeColorName color) { return _values[Index(color)]; }
    int operator[](TapeColorName color) const { return _values[Index(color)]; }

    bool operator==(const PerColor&) const = default;

private:
    // Colour values must run from 1 to TapeColorCount. A value of 0 would wrap round to a huge
    // index, and nothing checks for it.
    static std::size_t Index(TapeColorName color) { return static_cast<std::size_t>(color) - 1; }

    std::array<int, TapeColorCount> _values{};
};

} // namespace peelbox
