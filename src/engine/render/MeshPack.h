#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// Named meshes in one binary file, `path`.meshes. Content names one as "level_gd/Level_1#Lid".
class MeshPack {
public:
    static constexpr std::string_view Extension = ".meshes";

    static Asset<MeshPack> Load(ResourceStore& store, std::string_view path);
    /// Throws a `ContentError`, which names `file`, for bytes that are damaged or no pack.
    static MeshPack Decode(std::string_view bytes, std::string_view file);

    /// Throws `std::invalid_argument` when the name is taken or the geometry is inconsistent.
    void Add(std::string name, MeshData geometry);
    /// The file's bytes, which depend only on the meshes and their order.
    std::string Encode() const;

    const std::vector<Asset<Mesh>>& Meshes() const { return _meshes; }
    Asset<Mesh> Find(std::string_view name) const;

private:
    std::vector<Asset<Mesh>> _meshes;
};

} // namespace engine
