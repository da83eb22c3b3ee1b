/*
 * Merges the meshes of a model's direct children into one mesh per material and switches off their
 * own renderers. Each group records which stretch of its indices belongs to which part, so a part
 * can be hidden by collapsing its triangles and shown by copying them back. The vertices are never
 * touched after the build, so a reattached part appears where it stood when the batch was built.
 * `CleanupAll` switches the renderers on again and removes the batch.
 */
#include "game/tape/batch/CartonBatchRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CartonBatchRenderer);

namespace {

/// With only the vertices that it uses, in the order it first does.
MeshData ExtractSubmesh(const MeshData& source, int submesh) {
    MeshData extracted{.submeshes = {{}}};
    // Maps a source vertex to its new number, with -1 for one not copied yet. The indices 7, 9, 7
    // become 0, 1, 0.
    std::vector<int> renumbered(source.positions.size(), -1);
    for (const std::uint32_t index : source.submeshes[submesh]) {
        if (renumbered[index] < 0) {
            // The number is taken before the vertex is added, so it equals the place where the
            // vertex will land.
            renumbered[index] = Count(extracted.positions);
            // Lists that the source lacks stay empty, and the others grow in step, so one index
            // fits them all.
            MeshData::ForEachVertexList([&](auto list, const auto&) {
                if (!(source.*list).empty())
                    (extracted.*list).push_back((source.*list)[index]);
            });
        }
        extracted.submeshes[0].push_back(renumbered[index]);
    }
    return extracted;
}

} // namespace

void CartonBatchRenderer::RebuildAll() {
    CleanupAll();
    for (const Node* child : GetNode().Children()) {
        auto* renderer = child->Get<MeshRenderer>();
        if (renderer && renderer->GetMesh() && child->IsActive() && !child->IsDestroying())
            _managedCartons.push_back({renderer});
    }
    if (_managedCartons.empty())
        return;

    _batchRoot = &CreateNode("CartonBatch_Root", &GetNode());
    _batchRoot->SetLayer(_managedCartons.front().renderer->GetNode().GetLayer());
    for (int carton = 0; carton < Count(_managedCartons); ++carton) {
        MeshRenderer& renderer = *_managedCartons[carton].renderer;
        for (int submesh = 0; submesh < renderer.GetMesh()->SubmeshCount(); ++submesh)
            AddSubmesh(carton, submesh);
        renderer.SetEnabled(false);
    }
    // Copied only once all parts are in, because each append lengthens the indices. `Change` reads
    // from this copy at the same positions.
    for (BatchGroup& group : _groups)
        group.originalTriangles = group.combinedMesh->Geometry().submeshes[0];
}

void CartonBatchRenderer::DetachPart(const Node* part) {
    Change(part, Attachment::Batched, Attachment::Detached);
}

void CartonBatchRenderer::DetachPartPermanent(const Node* part) {
    DetachPart(part);
    // `Change` acts only on a part in the expected state, so the call above first brings a batched
    // part to `Detached`. From `DetachedForGood` there is no way back through `ReattachPart`,
    // which expects `Detached`.
    Change(part, Attachment::Detached, Attachment::DetachedForGood);
}

void CartonBatchRenderer::ReattachPart(const Node* part) {
    Change(part, Attachment::Detached, Attachment::Batched);
}

bool CartonBatchRenderer::IsDetached(const Node* part) const {
    // `IsManaged` has to be asked first, since the index of an unknown part is -1.
    return IsManaged(part) && _managedCartons[IndexOfPart(part)].attachment != Attachment::Batched;
}

void CartonBatchRenderer::CleanupAll() {
    // The list is emptied before the loop, and a renderer that has been destroyed in the meantime
    // is passed over.
    for (const ManagedCarton& carton : std::exchange(_managedCartons, {})) {
        if (carton.renderer)
            carton.renderer->SetEnabled(true);
    }
    _groups.clear();
    if (Node* root = std::exchange(_batchRoot, nullptr))
        root->Destroy();
}

void CartonBatchRenderer::AddSubmesh(int carton, int submesh) {
    const MeshRenderer& renderer = *_managedCartons[carton].renderer;
    const Asset<Material> material = renderer.GetMaterial(submesh);
    if (!material)
        return;
    MeshData piece = ExtractSubmesh(renderer.GetMesh()->Geometry(), submesh);
    // Takes the vertices from the part's space to the world and from there into the space of this
    // component's node.
    piece.Transform(GetNode().WorldToLocal() * renderer.GetNode().LocalToWorld());

    BatchGroup& group = GroupFor(material);
    group.combinedMesh->Edit([&](MeshData& combined) {
        // Noted before the append, while the length of the combined indices is still the place
        // where the piece will begin. A piece of 36 indices added after 300 is recorded as start
        // 300 with 12 triangles.
        group.parts.push_back({carton, Count(combined.submeshes[0]), Count(piece.submeshes[0]) / 3});
        combined.Append(piece);
    });
}

// Finds the group of a material or makes it, with its own node under the batch root. The reference
// points into `_groups`, so it must not be kept across a later call that may add a group.
CartonBatchRenderer::BatchGroup& CartonBatchRenderer::GroupFor(const Asset<Material>& material) {
    if (const auto found = std::ranges::find(_groups, material, &BatchGroup::material); found != _groups.end())
        return *found;
    const auto mesh = std::make_shared<Mesh>(material->name + "_Combined", MeshData{.submeshes = {{}}});
    Node& node = CreateNode("CartonBatch_" + material->name, _batchRoot);
    node.SetLayer(_batchRoot->GetLayer());
    auto& renderer = node.Add<MeshRenderer>();
    renderer.SetMesh(mesh);
    renderer.SetMaterial(material);
    return _groups.emplace_back(BatchGroup{material, mesh});
}

int CartonBatchRenderer::IndexOfPart(const Node* part) const {
    const auto found = std::ranges::find_if(_managedCartons, [part](const ManagedCarton& carton) {
        return carton.renderer && &carton.renderer->GetNode() == part;
    });
    return found == _managedCartons.end() ? -1 : static_cast<int>(found - _managedCartons.begin());
}

void CartonBatchRenderer::Change(const Node* part, Attachment from, Attachment to) {
    const int carton = IndexOfPart(part);
    if (carton < 0 || _managedCartons[carton].attachment != from)
        return;
    const bool batched = to == Attachment::Batched;
    _managedCartons[carton].attachment = to;
    // Exactly one of the two draws the part: its own renderer while detached, the batch otherwise.
    _managedCartons[carton].renderer->SetEnabled(!batched);

    for (const BatchGroup& group : _groups) {
        for (const PartEntry& entry : group.parts) {
            if (entry.carton != carton)
                continue;
            // Triangles whose corners are all one vertex draw nothing, and leave the others where they are.
            group.combinedMesh->Edit([&](MeshData& combined) {
                // The start counts indices and the size counts triangles, hence the factor of 3:
                // start 300 with 12 triangles covers 300 to 335. Keeping the length unchanged
                // keeps the entries of the other parts valid.
                for (int i = entry.triStartIndex; i < entry.triStartIndex + entry.triCount * 3; ++i)
                    combined.submeshes[0][i] = batched ? group.originalTriangles[i] : 0;
            });
        }
    }
}

} // namespace peelbox
