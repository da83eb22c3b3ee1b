/*
 * Looks a placement's name up by its number, so the names must keep the enum's order; `at` throws
 * for a number past the end.
 */
#include "game/services/ads/AdPlacement.h"

#include <array>

namespace peelbox {

std::string_view PlacementName(AdImpressionPlacement placement) {
    constexpr std::array Names{"null",          "level_win",     "level_win_multi_coin", "revive_level",
                               "rw_buy_hammer", "rw_buy_broom",  "rw_buy_scissors",      "rw_add_tray",
                               "rw_add_slot",   "rw_refill_life"};
    return Names.at(static_cast<std::size_t>(placement));
}

} // namespace peelbox
