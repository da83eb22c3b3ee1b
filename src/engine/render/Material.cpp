/*
 * Loads materials from JSON documents and looks up the values they draw with. Load reads the
 * document through Read, which lays the file's keys over an optional base material, and then
 * settles the name.
 */
#include "engine/render/Material.h"

#include "engine/assets/ResourceStore.h"
#include "engine/render/Shader.h"

namespace engine {

Asset<Material> Material::Load(ResourceStore& store, std::string_view path) {
    const std::optional<Document> document = store.ReadDocument(path);
    if (!document)
        return nullptr;
    const Data root = document->Root(&store);
    auto material = std::make_shared<Material>(root.As<Material>());
    // Read may have copied the name of a base, so the name is set again from this file alone:
    // without a "name", "materials/Kraft" gives "Kraft".
    material->name = root.Get("name", std::string(path.substr(path.rfind('/') + 1)));
    return material;
}

const PropertyBlock::Property* Material::FindProperty(PropertyName property, const PropertyBlock* overrides) const {
    // The first block that has the name supplies the whole property; its vector, texture and
    // floats are not mixed with those of a later block.
    for (const PropertyBlock* block : {overrides, &properties, shader ? &shader->Defaults() : nullptr}) {
        if (const PropertyBlock::Property* found = block ? block->Find(property) : nullptr)
            return found;
    }
    return nullptr;
}

void Read(const Data& data, Material& material) {
    data.AllowOnly(
        {"base", "name", "shader", "properties", "blend", "cull", "depthTest", "blendWritesDepth", "depthOffset"});
    // Must come before the other keys, because it overwrites the whole material.
    if (const auto base = data.Get<Asset<Material>>("base", nullptr))
        material = *base;
    const auto read = [&](std::string_view key, auto& field) { field = data.Get(key, std::move(field)); };
    read("name", material.name);
    read("shader", material.shader);
    read("properties", material.properties);
    read("blend", material.blend);
    read("cull", material.cull);
    read("depthTest", material.depthTest);
    read("blendWritesDepth", material.blendWritesDepth);
    read("depthOffset", material.depthOffset);
}

} // namespace engine
