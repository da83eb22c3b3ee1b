#pragma once

#include "leveltool/source/LevelSource.h"
#include "leveltool/source/Words.h"

#include <map>

namespace peelbox::leveltool {

/// Named drawings, each about one unit across and centred on the origin.
using Stamps = std::map<std::string, std::vector<Ink>, std::less<>>;

/// Reads a figure or a stamp with its options.
std::vector<Ink> ParseDrawing(Words& words, const Stamps& stamps);
/// Reads what follows "print": one or more sides, then a drawing.
std::vector<PrintSource> ParsePrint(Words& words, const Stamps& stamps);

} // namespace peelbox::leveltool
