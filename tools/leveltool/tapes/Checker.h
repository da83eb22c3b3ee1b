#pragma once

#include "leveltool/tapes/Level.h"

namespace peelbox::leveltool {

/// Every reason why the level cannot be shipped, each naming its tape or part; empty for a sound level.
std::vector<std::string> CheckLevel(const Level& level);

} // namespace peelbox::leveltool
