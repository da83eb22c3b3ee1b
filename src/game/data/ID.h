#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

/// What the player can hold. The numbers are those of the resource sheet and of the save record.
enum class ID {
    Coin = 1000,
    Energy = 1001,
    Hammer = 1002,
    Scissor = 1003,
    Broom = 1004,
    RemoveAds = 1005,
    /// An amount of it is a number of hours of unlimited energy.
    InfinityEnergy = 1006,
    UnlockTray = 1007,
    RemoveAdsBundle = 1010,
};
ENGINE_ENUM(ID, Coin, Energy, Hammer, Scissor, Broom, RemoveAds, InfinityEnergy, UnlockTray, RemoveAdsBundle)

constexpr int ToInt(ID id) {
    return static_cast<int>(id);
}

} // namespace peelbox
