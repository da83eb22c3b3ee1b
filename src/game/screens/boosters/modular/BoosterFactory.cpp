#include "game/screens/boosters/modular/BoosterFactory.h"

#include "engine/scene/World.h"

#include <fmt/core.h>

#include <map>
#include <stdexcept>

namespace peelbox {
namespace {

template <class Part>
BoosterFactory::Maker<Part>& MakerOf(EBoosterType type) {
    return engine::Service<std::map<EBoosterType, BoosterFactory::Maker<Part>>>()[type];
}

template <class Part>
std::unique_ptr<Part> Create(EBoosterType type, std::string_view kind) {
    if (const BoosterFactory::Maker<Part>& make = MakerOf<Part>(type))
        return make();
    throw std::invalid_argument(
        fmt::format("No {} factory registered for booster type: {}", kind, engine::EnumName(type)));
}

} // namespace

void BoosterFactory::RegisterModel(EBoosterType type, Maker<IBoosterModel> make) {
    MakerOf<IBoosterModel>(type) = std::move(make);
}

void BoosterFactory::RegisterStrategy(EBoosterType type, Maker<IBoosterStrategy> make) {
    MakerOf<IBoosterStrategy>(type) = std::move(make);
}

std::unique_ptr<IBoosterModel> BoosterFactory::CreateModel(EBoosterType type) {
    return Create<IBoosterModel>(type, "model");
}

std::unique_ptr<IBoosterStrategy> BoosterFactory::CreateStrategy(EBoosterType type) {
    return Create<IBoosterStrategy>(type, "strategy");
}

} // namespace peelbox
