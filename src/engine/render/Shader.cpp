#include "engine/render/Shader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"

namespace engine {

Shader::Shader(std::string name, std::string source, PropertyBlock defaults)
    : _name(std::move(name)), _source(std::move(source)), _defaults(std::move(defaults)) {
    constexpr std::string_view declaration = "uniform sampler2D ";
    for (const std::string_view line : Split(_source, '\n')) {
        if (const std::string_view code = Trim(line); code.starts_with(declaration))
            _samplers.emplace_back(Trim(code.substr(declaration.size(), code.find(';') - declaration.size())));
    }
}

Asset<Shader> Shader::Load(ResourceStore& store, std::string_view name) {
    const std::string path = "shaders/" + std::string(name);
    const std::optional<std::string> text = store.ReadBytes(path + ".glsl");
    if (!text)
        return nullptr;
    PropertyBlock defaults;
    if (const std::optional<Document> document = store.ReadDocument(path))
        Read(document->Root(&store), defaults);
    const std::string prelude = store.ReadBytes("shaders/Prelude.glsl").value_or("");
    return std::make_shared<Shader>(std::string(name), prelude + "\n#line 1\n" + *text, std::move(defaults));
}

} // namespace engine
