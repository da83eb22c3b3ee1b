#pragma once

#include "leveltool/source/LevelSource.h"
#include "leveltool/source/Words.h"

namespace peelbox::leveltool {

bool IsShapeWord(std::string_view word);
/// Reads a whole shape line, which starts a part.
PartSource ParsePart(Words& words, int line);
/// Reads what follows the "+" of a line that adds to `part`.
void ParseAttachment(Words& words, int line, PartSource& part);

} // namespace peelbox::leveltool
