#pragma once

#include "engine/core/Describe.h"
#include "engine/render/PropertyBlock.h"

#include <string>

namespace engine {

class ResourceStore;
class Shader;

/// Whatever is not opaque is drawn afterwards, from back to front.
enum class Blend { Opaque, Alpha, Additive };
ENGINE_ENUM(Blend, Opaque, Alpha, Additive)

/// Which side of a triangle is left out.
enum class Cull { Back, Front, Off };
ENGINE_ENUM(Cull, Back, Front, Off)

/// How a surface is drawn. To vary one in code, change a copy. In content:
///
///   {"shader": "Toon", "blend": "Alpha", "properties": {"_Color": "#ffffff80", "_MainTex": {"texture":
///   "prints/dots"}}}
///   {"base": "materials/Kraft", "properties": {"_Color": "#d9a066"}}
struct Material {
    /// The file's own name, unless it gives another.
    std::string name;
    /// Without one nothing is drawn.
    Asset<Shader> shader;
    PropertyBlock properties;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    bool depthTest = true;
    /// Opaque surfaces always write depth; this lets a blended one hide what is drawn after it too.
    bool blendWritesDepth = false;
    /// Negative values pull a surface in front of one that it lies on; -1 is enough for a print.
    float depthOffset = 0;

    static Asset<Material> Load(ResourceStore& store, std::string_view path);

    /// The value in `overrides`, or else this material's own, or else its shader's default; null when none has one.
    const PropertyBlock::Property* FindProperty(PropertyName property, const PropertyBlock* overrides = nullptr) const;
};

void Read(const Data& data, Material& material);

} // namespace engine
