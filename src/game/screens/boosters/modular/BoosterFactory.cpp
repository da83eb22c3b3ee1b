/*
 * Keeps two registries, one for models and one for strategies, as engine services keyed by booster
 * type. Registering stores a maker; creating looks it up and calls it, so the type must be
 * registered first and the maker runs again for each part made.
 */
#include "game/screens/boosters/modular/BoosterFactory.h"

#include "engine/scene/World.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace peelbox {
namespace {

template <class Part>
using Factories = std::map<EBoosterType, BoosterFactory::Maker<Part>>;
using ModelFactories = Factories<IBoosterModel>;
using StrategyFactories = Factories<IBoosterStrategy>;

template <class Part>
std::unique_ptr<Part> Create(const Factories<Part>& factories, EBoosterType type, std::string_view kind) {
    // `find` leaves the map unchanged on a miss, where `[]` would insert an empty maker.
    if (const auto found = factories.find(type); found != factories.end())
        return found->second();
    throw std::invalid_argument(
        fmt::format("No {} factory registered for booster type: {}", kind, engine::EnumName(type)));
}

} // namespace

void BoosterFactory::RegisterModel(EBoosterType type, Maker<IBoosterModel> make) {
    // An empty maker is stored as it is, and throws `std::bad_function_call` when creation calls
    // it.
    engine::Service<ModelFactories>()[type] = std::move(make);
}

void BoosterFactory::RegisterStrategy(EBoosterType type, Maker<IBoosterStrategy> make) {
    engine::Service<StrategyFactories>()[type] = std::move(make);
}

std::unique_ptr<IBoosterModel> BoosterFactory::CreateModel(EBoosterType type) {
    return Create<IBoosterModel>(engine::Service<ModelFactories>(), type, "model");
}

std::unique_ptr<IBoosterStrategy> BoosterFactory::CreateStrategy(EBoosterType type) {
    return Create<IBoosterStrategy>(engine::Service<StrategyFactories>(), type, "strategy");
}

} // namespace peelbox
