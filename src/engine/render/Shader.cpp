/*
 * Loads a shader's text and defaults from the store and assembles the source that is to be
 * compiled. `Load` puts the prelude in front and expands the include lines; the constructor then
 * scans the whole result for samplers, so those declared in the prelude or in an included file are
 * found too.
 */
#include "engine/render/Shader.h"

#include "engine/assets/ResourceStore.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

namespace engine {
namespace {

/// Replaces each line `#include "Name"` with that shader file. An included file cannot include another.
std::string ExpandIncludes(const ResourceStore& store, std::string_view text, const std::string& file) {
    constexpr std::string_view directive = "#include \"";
    std::string expanded;
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        if (!line.starts_with(directive)) {
            expanded.append(line).append("\n");
            continue;
        }
        // For `#include "Fog"` the closing quote is at 13 and the directive has 10 characters,
        // which leaves the 3 of the name.
        const std::string name(line.substr(directive.size(), line.rfind('"') - directive.size()));
        const std::optional<std::string> included = store.ReadBytes("shaders/" + name + ".glsl");
        if (!included)
            throw ContentError(fmt::format("{}, line {}: there is no shader file \"{}\"", file, number, name));
        expanded += fmt::format("{}\n#line {}\n", *included, number + 1);
    }
    return expanded;
}

} // namespace

Shader::Shader(std::string name, std::string source, PropertyBlock defaults)
    : _name(std::move(name)), _source(std::move(source)), _defaults(std::move(defaults)) {
    constexpr std::string_view declaration = "uniform sampler2D ";
    for (const std::string_view line : Split(_source, '\n')) {
        // Only a line that begins with exactly this text once trimmed is found; one with a
        // precision before the type is not.
        if (const std::string_view code = Trim(line); code.starts_with(declaration))
            _samplers.emplace_back(Trim(code.substr(declaration.size(), code.find(';') - declaration.size())));
    }
}

Asset<Shader> Shader::Load(ResourceStore& store, std::string_view name) {
    const std::string path = "shaders/" + std::string(name);
    const std::optional<std::string> text = store.ReadBytes(path + ".glsl");
    // A missing shader gives null, whereas a missing include throws.
    if (!text)
        return nullptr;
    PropertyBlock defaults;
    if (const std::optional<Document> document = store.ReadDocument(path))
        Read(document->Root(&store), defaults);
    const std::string prelude = store.ReadBytes("shaders/Prelude.glsl").value_or("");
    return std::make_shared<Shader>(
        std::string(name), prelude + "\n#line 1\n" + ExpandIncludes(store, *text, path + ".glsl"), std::move(defaults));
}

} // namespace engine
