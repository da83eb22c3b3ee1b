#pragma once

#include "engine/core/Callbacks.h"

#include <string_view>

namespace peelbox {

/// Where in the game an advert is asked for.
enum class AdImpressionPlacement {
    Null,
    LevelWin,
    LevelWinMultiCoin,
    ReviveLevel,
    RWBuyHammer,
    RWBuyBroom,
    RWBuyScissors,
    RWAddTray,
    RWAddSlot,
    RWRefillLife,
};

/// The name that an advert request takes, such as "level_win".
std::string_view PlacementName(AdImpressionPlacement placement);

/// A placement's name for the log.
constexpr std::string_view OrUnknown(std::string_view placement) {
    return placement.empty() ? "unknown" : placement;
}

/// Told whether the advert was shown. It may be empty.
using AdCallback = std::function<void(bool)>;

inline void ReportSuccess(const AdCallback& callback) {
    engine::CallIfSet(callback, true);
}

} // namespace peelbox
