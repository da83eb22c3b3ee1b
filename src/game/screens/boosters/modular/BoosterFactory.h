#pragma once

#include "engine/core/Describe.h"
#include "game/screens/boosters/modular/BoosterModels.h"

#include <memory>

namespace peelbox {

enum class EBoosterType { Hammer, Scissor, Broom };
ENGINE_ENUM(EBoosterType, Hammer, Scissor, Broom)

/// Makes a booster's model and strategy in whatever way was last registered for it. A new world has none registered.
struct BoosterFactory {
    template <class Part>
    using Maker = std::function<std::unique_ptr<Part>()>;

    static void RegisterModel(EBoosterType type, Maker<IBoosterModel> make);
    static void RegisterStrategy(EBoosterType type, Maker<IBoosterStrategy> make);
    /// Both throw `std::invalid_argument` when nothing is registered for the type.
    static std::unique_ptr<IBoosterModel> CreateModel(EBoosterType type);
    static std::unique_ptr<IBoosterStrategy> CreateStrategy(EBoosterType type);
};

} // namespace peelbox
