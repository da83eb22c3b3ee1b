#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Data;
class Texture;

/// The name of a shader's uniform, such as "_Color", reduced to a number.
class PropertyName {
public:
    constexpr PropertyName(const char* name) : PropertyName(std::string_view(name)) {}
    constexpr PropertyName(std::string_view name) {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 0x100000001b3;
    }

    bool operator==(const PropertyName&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

/// Values for a shader's uniforms. Setting one that is already there allocates nothing.
class PropertyBlock {
public:
    struct Property {
        PropertyName name;
        /// A number is in x.
        Vec4 vector{0};
        Asset<Texture> texture;
        std::vector<float> floats;
    };

    void SetFloat(PropertyName name, float value) { SetVector(name, Vec4(value)); }
    void SetVector(PropertyName name, const Vec4& value) { Slot(name).vector = value; }
    void SetColor(PropertyName name, const Color& c) { SetVector(name, {c.r, c.g, c.b, c.a}); }
    void SetTexture(PropertyName name, Asset<Texture> texture) { Slot(name).texture = std::move(texture); }
    /// For a uniform that is an array of floats or of vectors.
    void SetFloats(PropertyName name, std::span<const float> values);
    void Clear() { _properties.clear(); }

    /// What is not set reads as zero, or as nothing.
    float GetFloat(PropertyName name) const { return GetVector(name).x; }
    Vec4 GetVector(PropertyName name) const;
    Color GetColor(PropertyName name) const;
    Asset<Texture> GetTexture(PropertyName name) const;
    std::span<const float> GetFloats(PropertyName name) const;

    const Property* Find(PropertyName name) const;
    bool IsEmpty() const { return _properties.empty(); }

private:
    Property& Slot(PropertyName name);

    std::vector<Property> _properties;
};

/// Sets what `data` names: a number, a list of up to four, a colour, or {"texture": path}.
void Read(const Data& data, PropertyBlock& block);

} // namespace engine
