#pragma once

#include "engine/assets/Asset.h"

#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace peelbox {

/// Finds the model of an authored level, such as "level_gd/Level_12".
class LevelLoaderPrefab {
public:
    static constexpr std::string_view LevelPath = "level_gd";

    static std::string GetLevelName(int level);
    /// `swap`, unless it is empty.
    static std::string GetSwappedLevelName(int level, std::string_view swap);
    /// Both give null for a level without a model.
    static engine::Asset<engine::Template> LoadLevelPrefab(int level);
    static engine::Node* InstantiateLevel(int level, engine::Node* parent);
};

} // namespace peelbox
