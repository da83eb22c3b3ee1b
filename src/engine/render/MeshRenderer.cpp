/*
 * Keeps a renderer's material slots, gives its bounds, and enters it in the Renderer's list while
 * it is enabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/render/Renderer.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

Asset<Material> MeshRenderer::GetMaterial(int slot) const {
    return IsValidIndex(_materials, slot) ? _materials[slot] : nullptr;
}

void MeshRenderer::SetMaterial(Asset<Material> material, int slot) {
    // Only ever grows: with two slots, setting slot 4 makes five, and slots 2 and 3 stay null.
    _materials.resize(std::max(Count(_materials), slot + 1));
    _materials.at(slot) = std::move(material);
}

Bounds MeshRenderer::LocalBounds() const {
    // Bounds without a point in them are replaced by the origin, which WorldBounds can transform.
    return _mesh && _mesh->VertexCount() > 0 ? _mesh->LocalBounds() : Bounds{Vec3(0), Vec3(0)};
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(GetNode().LocalToWorld());
}

void MeshRenderer::OnEnable() {
    GetRenderer()._meshRenderers.push_back(this);
}

void MeshRenderer::OnDisable() {
    RemoveFirst(GetRenderer()._meshRenderers, this);
}

} // namespace engine
