#pragma once

#include "game/data/sheets/Rows.h"

#include <optional>
#include <string_view>

namespace peelbox {

/// One level's stuck points from the remote settings, which win over the sheet's.
struct CloneTapeStuckPoint {
    int level = 0;
    std::vector<LevelProgress> progresses;
};

/// Nothing for a text too short to hold any; throws a `ContentError` for a malformed one.
std::optional<std::vector<CloneTapeStuckPoint>> ParseRemoteStuckPoints(std::string_view text);

} // namespace peelbox
