#pragma once

#include "engine/core/Object.h"
#include "engine/render/PropertyBlock.h"

#include <string>

namespace engine {

class ResourceStore;

/// GLSL ES 3.00 for both stages, in "shaders/<name>.glsl", with its properties' defaults in "shaders/<name>.json".
///
/// The text is compiled once with VERTEX and once with FRAGMENT defined, after "shaders/Prelude.glsl", which says what
/// a shader is given. A `uniform sampler2D _MainTex;` that has a texture also defines HAS_MainTex, so that a shader
/// can leave out the look-up; without one it reads as white. A line `#include "Name"` stands for another file of the
/// folder.
class Shader : public Object {
public:
    Shader(std::string name, std::string source, PropertyBlock defaults = {});

    /// `name` is without the folder: "Toon", "Tape/TapeBatchShader".
    static Asset<Shader> Load(ResourceStore& store, std::string_view name);

    const std::string& Name() const { return _name; }
    const std::string& Source() const { return _source; }
    const PropertyBlock& Defaults() const { return _defaults; }
    /// The names of its samplers.
    const std::vector<std::string>& Samplers() const { return _samplers; }

private:
    std::string _name;
    std::string _source;
    PropertyBlock _defaults;
    std::vector<std::string> _samplers;
};

} // namespace engine
