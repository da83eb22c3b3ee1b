/*
 * Numbers layers in the order their names are first used: a layer's value is its index in the
 * `LayerNames` service, where "Default" is 0. Reading a layer or a mask from data goes through
 * `LayerNamed`, so it can add names too.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Data.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// `LayerMask` has 32 bits, one per index from 0 to 31.
constexpr int MaxLayers = 32;

struct LayerNames {
    std::vector<std::string> names{"Default"};
};

} // namespace

std::optional<Layer> FindLayer(std::string_view name) {
    const int index = IndexOf(Service<LayerNames>().names, name);
    return index >= 0 ? std::optional(static_cast<Layer>(index)) : std::nullopt;
}

Layer LayerNamed(std::string_view name) {
    if (const std::optional<Layer> layer = FindLayer(name))
        return *layer;
    std::vector<std::string>& names = Service<LayerNames>().names;
    if (Count(names) == MaxLayers)
        throw ContentError("there is no room for another layer: " + std::string(name));
    names.emplace_back(name);
    return static_cast<Layer>(names.size() - 1);
}

std::string_view LayerName(Layer layer) {
    return Service<LayerNames>().names.at(static_cast<std::size_t>(layer));
}

void Read(const Data& data, Layer& layer) {
    layer = LayerNamed(data.AsString());
}

void Read(const Data& data, LayerMask& mask) {
    mask = {};
    if (data.IsString() && data.AsString() == "all")
        return;
    // Names add to an empty set: layers 0 and 2 give 1 | 4 = 5.
    mask.bits = 0;
    for (const Data& name : data.Items())
        mask = mask | LayerMask::Of(name.As<Layer>());
}

} // namespace engine
