#pragma once

#include "engine/assets/Asset.h"
#include "engine/collision/Collider.h"

namespace engine {

class Mesh;

/// The surface of a mesh, without its blend shape. It follows the mesh's edits by itself.
class MeshCollider : public Collider {
public:
    const Asset<Mesh>& GetMesh() const { return _mesh; }
    /// Without a mesh nothing is hit.
    void SetMesh(Asset<Mesh> mesh);

private:
    void CheckShape() override;
    Bounds LocalBounds() const override;
    void AddTriangles(std::vector<Triangle>& triangles) const override;

    Asset<Mesh> _mesh;
    std::uint32_t _meshVersion = 0;

    ENGINE_FIELDS(MeshCollider, Collider, _mesh)
};

} // namespace engine
