#pragma once

#include "engine/assets/Asset.h"
#include "game/data/TapeColorName.h"

#include <string>

namespace engine {
struct Material;
}

namespace peelbox {

/// The material of one colour's trays.
struct ColorMaterialMapping {
    TapeColorName color = TapeColorName::Red;
    engine::Asset<engine::Material> material;

    ENGINE_RECORD(ColorMaterialMapping, color, material)
};

/// While a part is highlighted, each of its materials whose name contains `name` is shown as `material`.
struct DefineMaterial {
    std::string name;
    engine::Asset<engine::Material> material;

    ENGINE_RECORD(DefineMaterial, name, material)
};

} // namespace peelbox
