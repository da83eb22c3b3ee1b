/*
 * Stores shader values in a short unsorted list that is searched by hashed name. Setters go
 * through Slot, which adds a missing entry; getters go through Find, which does not.
 */
#include "engine/render/PropertyBlock.h"

#include "engine/assets/ResourceStore.h"
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

void PropertyBlock::SetFloats(PropertyName name, std::span<const float> values) {
    // Copies the values and reuses the memory of the slot's earlier ones where it suffices.
    Slot(name).floats.assign(values.begin(), values.end());
}

Vec4 PropertyBlock::GetVector(PropertyName name) const {
    const Property* property = Find(name);
    return property ? property->vector : Vec4(0);
}

Color PropertyBlock::GetColor(PropertyName name) const {
    const Vec4 channels = GetVector(name);
    return {channels.x, channels.y, channels.z, channels.w};
}

Asset<Texture> PropertyBlock::GetTexture(PropertyName name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

std::span<const float> PropertyBlock::GetFloats(PropertyName name) const {
    const Property* property = Find(name);
    // The span looks into the block's own memory, so it must not outlive a change to the block.
    return property ? property->floats : std::span<const float>();
}

const PropertyBlock::Property* PropertyBlock::Find(PropertyName name) const {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    return found == _properties.end() ? nullptr : &*found;
}

PropertyBlock::Property& PropertyBlock::Slot(PropertyName name) {
    const auto found = std::ranges::find(_properties, name, &Property::name);
    // The reference holds only until another property is added, which may move the list.
    return found == _properties.end() ? _properties.emplace_back(Property{name}) : *found;
}

void Read(const Data& data, PropertyBlock& block) {
    // Adds to what the block already holds; a name that is there has its value replaced.
    for (const auto& [name, value] : data.Members()) {
        if (value.IsNumber()) {
            block.SetFloat(name, value.As<float>());
        } else if (value.IsObject()) {
            value.AllowOnly({"texture"});
            block.SetTexture(name, value.At("texture").As<Asset<Texture>>());
        } else if (value.IsArray()) {
            auto numbers = value.As<std::vector<float>>();
            if (numbers.size() > 4)
                value.Fail("expected at most four numbers");
            // Missing numbers become zero: [1, 2] is stored as (1, 2, 0, 0).
            numbers.resize(4);
            block.SetVector(name, {numbers[0], numbers[1], numbers[2], numbers[3]});
        } else {
            // Whatever is no number, object or array is read as a colour, such as "#d9a066".
            block.SetColor(name, value.As<Color>());
        }
    }
}

} // namespace engine
