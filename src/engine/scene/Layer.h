#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class Data;

/// A group of nodes that cameras and ray casts can select. The default is the layer "Default".
enum class Layer : std::uint8_t {};

/// A world has room for 32 layers, each made by the first use of its name.
Layer LayerNamed(std::string_view name);
/// Nothing for a name that has not been used.
std::optional<Layer> FindLayer(std::string_view name);
std::string_view LayerName(Layer layer);

/// A set of layers. The default holds all of them.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static constexpr LayerMask Of(Layer layer) { return {1u << static_cast<int>(layer)}; }

    constexpr bool Has(Layer layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;
};

/// A layer is written as its name, and a mask as a list of names or "all".
void Read(const Data& data, Layer& layer);
void Read(const Data& data, LayerMask& mask);

} // namespace engine
