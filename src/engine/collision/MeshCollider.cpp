/*
 * Supplies the base collider with a mesh's bounds and triangles, and declares the shape changed
 * both when the mesh is replaced and when its version number moves on.
 */
#include "engine/collision/MeshCollider.h"

#include "engine/assets/Registration.h"
#include "engine/render/Mesh.h"

namespace engine {

ENGINE_COMPONENT(MeshCollider);

void MeshCollider::SetMesh(Asset<Mesh> mesh) {
    _mesh = std::move(mesh);
    InvalidateShape();
}

void MeshCollider::CheckShape() {
    // The current version is stored as the previous one is compared, so an edit invalidates once.
    if (_mesh && std::exchange(_meshVersion, _mesh->Version()) != _mesh->Version())
        InvalidateShape();
}

Bounds MeshCollider::LocalBounds() const {
    return _mesh ? _mesh->LocalBounds() : Bounds{};
}

void MeshCollider::AddTriangles(std::vector<Triangle>& triangles) const {
    if (!_mesh)
        return;
    const std::vector<Vec3>& positions = _mesh->Geometry().positions;
    for (const std::vector<std::uint32_t>& indices : _mesh->Geometry().submeshes) {
        // An incomplete triple at the end is dropped: 7 indices give two triangles.
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            triangles.push_back({positions[indices[i]], positions[indices[i + 1]], positions[indices[i + 2]]});
    }
}

} // namespace engine
