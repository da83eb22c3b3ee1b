#pragma once

#include <string_view>

// Keys of the store. When either holds 1 at start-up, the last run left a level unfinished, which costs one energy.
namespace peelbox {

constexpr std::string_view MiddleGameKey = "MIDDLE_GAME";
constexpr std::string_view LoseGameKey = "LOSE_GAME";

} // namespace peelbox
