#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
struct Material;
class Mesh;
class MeshRenderer;
} // namespace engine

namespace peelbox {

/// On a model's root: once built, it draws the carton parts directly below it as one mesh for each material, and lets
/// a part leave to move or change on its own. Until `RebuildAll` it does nothing.
class CartonBatchRenderer : public engine::Component {
public:
    /// Replaces any earlier build.
    void RebuildAll();
    /// Until `ReattachPart`.
    void DetachPart(const engine::Node* part);
    void DetachPartPermanent(const engine::Node* part);
    void ReattachPart(const engine::Node* part);
    bool IsDetached(const engine::Node* part) const;
    bool IsManaged(const engine::Node* part) const { return IndexOfPart(part) >= 0; }
    /// Lets every part draw itself again.
    void CleanupAll();

private:
    enum class Attachment { Batched, Detached, DetachedForGood };

    struct ManagedCarton {
        engine::Handle<engine::MeshRenderer> renderer;
        Attachment attachment = Attachment::Batched;
    };

    /// Where one submesh of a managed carton lies among a group's indices.
    struct PartEntry {
        int carton = 0;
        int triStartIndex = 0;
        int triCount = 0;
    };

    struct BatchGroup {
        engine::Asset<engine::Material> material;
        std::shared_ptr<engine::Mesh> combinedMesh;
        std::vector<PartEntry> parts;
        std::vector<std::uint32_t> originalTriangles;
    };

    void OnDestroy() override { CleanupAll(); }

    void AddSubmesh(int carton, int submesh);
    BatchGroup& GroupFor(const engine::Asset<engine::Material>& material);
    /// -1 for a part that is not managed.
    int IndexOfPart(const engine::Node* part) const;
    void Change(const engine::Node* part, Attachment from, Attachment to);

    std::vector<BatchGroup> _groups;
    std::vector<ManagedCarton> _managedCartons;
    engine::Handle<engine::Node> _batchRoot;

    ENGINE_FIELDS(CartonBatchRenderer, Component)
};

} // namespace peelbox
