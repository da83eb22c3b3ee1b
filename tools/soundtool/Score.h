#pragma once

#include "soundtool/Recipe.h"

#include <string_view>
#include <vector>

namespace peelbox {

/// Reads a line of music: words apart by blanks, each lasting `step` seconds.
/// A word is a note ("C4", "F#5", "Bb3"), a chord ("C4+E4"), "." to hold the last one or "-" to rest;
/// a trailing "'" plays it softly. "|" marks a bar and takes no time, but all bars must be equally long.
/// Throws `std::runtime_error` on anything else.
std::vector<Note> ReadScore(std::string_view score, double start, double step);

} // namespace peelbox
