#pragma once

#include "game/data/ID.h"

namespace peelbox {

/// The hammer, the scissors and the broom.
constexpr bool IsBooster(ID id) {
    return id == ID::Hammer || id == ID::Scissor || id == ID::Broom;
}

/// Adds to the player's stock; nothing for an id that is no booster.
void GiveBoosters(ID booster, int count);

/// Books a use that the level has accepted: play begins if it has not, and the player has one fewer.
void SpendBooster(ID booster);

} // namespace peelbox
