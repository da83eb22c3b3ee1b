#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds a mesh, and draws it at its node while it is enabled: each submesh with the material of the same number.
/// Materials beyond the last submesh draw that one again, as for an outline.
class MeshRenderer : public Component {
public:
    static constexpr float FullBlendWeight = 100;

    const Asset<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(Asset<Mesh> mesh) { _mesh = std::move(mesh); }

    const std::vector<Asset<Material>>& Materials() const { return _materials; }
    void SetMaterials(std::vector<Asset<Material>> materials) { _materials = std::move(materials); }
    /// Null for a slot that is not there.
    Asset<Material> GetMaterial(int slot = 0) const;
    /// Adds slots as needed.
    void SetMaterial(Asset<Material> material, int slot = 0);

    /// Values that take the place of its materials', for this renderer alone.
    PropertyBlock& Properties() { return _properties; }
    const PropertyBlock& Properties() const { return _properties; }

    /// From 0 to `FullBlendWeight`.
    float BlendShapeWeight() const { return _blendShapeWeight; }
    void SetBlendShapeWeight(float weight) { _blendShapeWeight = weight; }
    /// Among blended things, a higher order is drawn later whatever its distance.
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// Without vertices, these are the node's own point.
    Bounds LocalBounds() const;
    Bounds WorldBounds() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Asset<Mesh> _mesh;
    std::vector<Asset<Material>> _materials;
    PropertyBlock _properties;
    float _blendShapeWeight = 0;
    int _sortingOrder = 0;

    ENGINE_FIELDS(MeshRenderer, Component, _mesh, _materials, _properties, _blendShapeWeight, _sortingOrder)
};

} // namespace engine
