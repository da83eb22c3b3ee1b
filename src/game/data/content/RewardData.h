#pragma once

#include "game/data/sheets/Rows.h"

#include <optional>

namespace peelbox {

enum class TypeReward { Booster, Skin, Background };
ENGINE_ENUM(TypeReward, Booster, Skin, Background)

/// One entry of the reward popup.
struct RewardData {
    TypeReward type = TypeReward::Booster;
    std::optional<ResItem> resItem;
    int skinId = 0;

    ENGINE_RECORD(RewardData, type, resItem, skinId)
};

} // namespace peelbox
