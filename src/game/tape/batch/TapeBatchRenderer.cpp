/*
 * Draws tapes of one colour together, in combined meshes of at most `MaxTapesPerGroup` tapes. Each
 * tape has a slot in its group; the slot is written into `uv2.x` of its vertices and is also its
 * index in the float arrays sent to the material. Those arrays are refreshed at every late update,
 * so peeling or blocking a tape needs no new mesh. A detached tape goes back to its own renderer
 * while its slot is marked as peeled, and `CleanupAll` gives the remaining tapes back.
 */
#include "game/tape/batch/TapeBatchRenderer.h"

#include "engine/assets/Registration.h"
#include "engine/collision/Collider.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/data/content/TapeAssetProvider.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TapeBatchRenderer);

namespace {

// Counted in late updates. The countdown is lowered before it is tested, so colliders are first
// removed in the fifth update after a build and then in every later one.
constexpr int FramesBeforeColliderCleanup = 5;

// A null tape, one without a mesh and one inactive in the scene are left out of the batch, and
// their renderers are not touched.
bool CanBeBatched(const TapeView* tape) {
    const auto* renderer = tape ? tape->GetNode().Get<MeshRenderer>() : nullptr;
    return renderer && renderer->GetMesh() && tape->GetNode().IsActiveInScene();
}

/// The colours come in the order in which the list first has them.
std::vector<TapeList> GroupByColor(const TapeList& tapes) {
    std::vector<TapeList> groups;
    for (TapeView* tape : tapes) {
        if (!CanBeBatched(tape))
            continue;
        // `front()` is valid for every group, because a new group receives its first tape in the
        // same statement that creates it.
        const auto group =
            std::ranges::find(groups, tape->ColorId(), [](const TapeList& other) { return other.front()->ColorId(); });
        (group == groups.end() ? groups.emplace_back() : *group).emplace_back(tape);
    }
    return groups;
}

void RewriteUV2(MeshData& mesh, int slot) {
    // Adds zeros where the mesh has no second UV set or a short one. Only `x` is overwritten, so
    // an existing `y` survives.
    mesh.uv2.resize(mesh.positions.size(), Vec2(0));
    for (Vec2& uv : mesh.uv2)
        uv.x = static_cast<float>(slot);
}

/// In the space of `root`, as one submesh.
MeshData Combine(std::span<const Handle<TapeView>> tapes, const Node& root) {
    MeshData combined;
    for (int slot = 0; slot < Count(tapes); ++slot) {
        const Node& node = tapes[slot]->GetNode();
        // Works on a copy, because the slot and the transform must not end up in the tape's own
        // mesh.
        MeshData copy = node.Get<MeshRenderer>()->GetMesh()->Geometry();
        RewriteUV2(copy, slot);
        copy.Transform(root.WorldToLocal() * node.LocalToWorld());
        combined.Append(copy);
    }
    // Joins the indices of all submeshes into one list, so that a single material draws the whole
    // group.
    std::vector<std::uint32_t> indices;
    for (const std::vector<std::uint32_t>& submesh : combined.submeshes)
        indices.insert(indices.end(), submesh.begin(), submesh.end());
    combined.submeshes = {std::move(indices)};
    return combined;
}

Asset<Material> CreateBatchMaterial(TapeColorName color) {
    auto material = std::make_shared<Material>();
    material->name = fmt::format("TapeBatchMat_{}", EnumName(color));
    material->shader = Resources().Load<Shader>(TapeBatchRenderer::BatchShaderName);
    const Asset<ColorDataLibrarySO> library = TapeAssetProvider::ColorLibrary();
    // Without a library the material has just its name and shader. A library that lacks this
    // colour still supplies the shared colours below, but no textures.
    if (!library)
        return material;

    PropertyBlock& properties = material->properties;
    const auto entry = std::ranges::find(library->items, static_cast<int>(color), &ColorData::id);
    if (entry != library->items.end()) {
        properties.SetTexture("_NormalTex", entry->normalTex);
        properties.SetTexture("_DisableTex", entry->disableTex);
    }
    properties.SetColor("_Color", library->baseColor);
    properties.SetColor("_EmissionColor", library->emissionColor);
    properties.SetColor("_DisableBaseColor", library->disableBaseColor);
    properties.SetColor("_DisableEmissionColor", library->disableEmissionColor);
    properties.SetColor("_StuckBaseColor", library->baseColorTapeStuck);
    properties.SetColor("_StuckEmissionColor", library->emissionColorTapeStuck);
    properties.SetFloat("_EmissionSelfGlow", 1);
    properties.SetFloat("_AlphaCutoffValue", 0.4f);
    properties.SetFloat("_ToonCutoff", 0.8f);
    properties.SetFloat("_ToonSmoothness", 0.95f);
    return material;
}

void DrawOnItsOwn(TapeView& tape) {
    tape.SetBatchManaged(false);
    tape.GetNode().ForEachInChildren<MeshRenderer>(Inactive::Include, [](MeshRenderer& own) { own.SetEnabled(true); });
    // It has shown no change of state while the batch drew it.
    tape.ApplyMaterialPropertiesToRenderer();
}

} // namespace

void TapeBatchRenderer::RebuildAll(const TapeList& tapes) {
    // Runs before the test for an empty list, so rebuilding with no tapes simply takes the old
    // batch down.
    CleanupAll();
    if (tapes.empty())
        return;
    // Checked before `BuildGroup` switches any renderer off, so a missing shader leaves the tapes
    // drawing themselves.
    if (!Resources().Load<Shader>(BatchShaderName)) {
        LogError("Failed to find batch shader: {}", BatchShaderName);
        return;
    }

    _batchRoot = &CreateNode("TapeBatch_Root", &GetNode());
    for (const TapeList& ofColor : GroupByColor(tapes)) {
        // Cuts a colour into runs of the largest size and a shorter rest. With a limit of 32, for
        // example, 70 tapes would give groups of 32, 32 and 6.
        for (int first = 0; first < Count(ofColor); first += MaxTapesPerGroup)
            BuildGroup(std::span(ofColor).subspan(first, std::min(MaxTapesPerGroup, Count(ofColor) - first)));
    }
    _colliderCleanupFrames = FramesBeforeColliderCleanup;
}

void TapeBatchRenderer::DetachTape(TapeView* tape) {
    // A second call for the same tape does nothing, and neither does a call while there is no
    // batch.
    if (!tape || !_batchRoot || IsDetached(tape))
        return;
    // The tape's vertices stay in the combined mesh. Being in this list is what makes
    // `SyncPerTapeData` mark its slot as peeled, so that the tape is not drawn twice.
    _detachedTapes.emplace_back(tape);
    DrawOnItsOwn(*tape);
}

bool TapeBatchRenderer::IsDetached(const TapeView* tape) const {
    return tape && Contains(_detachedTapes, tape);
}

void TapeBatchRenderer::CleanupAll() {
    for (const BatchGroup& group : std::exchange(_groups, {}))
        CleanupGroup(group);
    _detachedTapes.clear();
    if (Node* root = std::exchange(_batchRoot, nullptr))
        root->Destroy();
}

void TapeBatchRenderer::CleanupGroup(const BatchGroup& group) {
    for (TapeView* tape : group.tapes) {
        if (!tape)
            continue;
        // The index refers to a slot of the group that is going away, so it is reset for detached
        // tapes as well.
        tape->SetTapeIndex(-1);
        // A detached tape may have been peeled since, and must stay hidden.
        if (tape->IsBatchManaged())
            DrawOnItsOwn(*tape);
    }
}

void TapeBatchRenderer::OnLateUpdate() {
    _colliderCleanupFrames = std::max(_colliderCleanupFrames - 1, 0);
    for (const BatchGroup& group : _groups) {
        // A collider on the batch would take the taps that are meant for its tapes.
        if (_colliderCleanupFrames == 0)
            group.meshRenderer->GetNode().ForEach<Collider>([](Collider& collider) { collider.Destroy(); });
        SyncPerTapeData(group);
    }
}

// Expects at least one tape, no more than `MaxTapesPerGroup`, and all of one colour, since the
// first one decides the colour and the layer for the whole group.
void TapeBatchRenderer::BuildGroup(std::span<const Handle<TapeView>> tapes) {
    const TapeColorName color = tapes.front()->ColorId();
    Node& node = CreateNode(fmt::format("TapeBatch_{}", EnumName(color)), _batchRoot);
    node.SetLayer(tapes.front()->GetNode().GetLayer());
    auto& renderer = node.Add<MeshRenderer>();
    renderer.SetMesh(std::make_shared<Mesh>("TapeBatchCombined", Combine(tapes, GetNode())));
    renderer.SetMaterial(CreateBatchMaterial(color));

    // Runs in the same order as `Combine`, so the index set here and the slot in the vertices mean
    // the same tape.
    for (int slot = 0; slot < Count(tapes); ++slot) {
        tapes[slot]->SetBatchManaged(true);
        tapes[slot]->SetTapeIndex(slot);
        tapes[slot]->GetNode().Get<MeshRenderer>()->SetEnabled(false);
    }
    _groups.push_back({TapeList(tapes.begin(), tapes.end()), &renderer});
    // Sent at once, so that the new batch does not wait for the next late update to have its
    // values.
    SyncPerTapeData(_groups.back());
}

void TapeBatchRenderer::SyncPerTapeData(const BatchGroup& group) const {
    using PerSlot = std::array<float, MaxTapesPerGroup>;
    // All four arrays start at zero, so slots beyond the last tape hold 0.
    PerSlot peelProgress{};
    PerSlot peelFromEnd{};
    PerSlot isBlocked{};
    PerSlot stuckOverride{};
    for (int slot = 0; slot < Count(group.tapes); ++slot) {
        const TapeView* tape = group.tapes[slot];
        // Progress 1 means fully peeled, which hides the slot of a tape that is gone, inactive or
        // drawing itself. Its other values stay 0.
        if (!tape || tape->IsDestroying() || !tape->GetNode().IsActiveInScene() || IsDetached(tape)) {
            peelProgress[slot] = 1;
            continue;
        }
        peelProgress[slot] = tape->PeelProgress();
        peelFromEnd[slot] = tape->PeelFromEnd() ? 1 : 0;
        isBlocked[slot] = tape->IsBlocked() ? 1 : 0;
        stuckOverride[slot] = tape->IsStuck() ? 1 : 0;
    }
    PropertyBlock& properties = group.meshRenderer->Properties();
    properties.SetFloats("_PeelProgress", peelProgress);
    properties.SetFloats("_PeelFromEnd", peelFromEnd);
    properties.SetFloats("_IsBlocked", isBlocked);
    properties.SetFloats("_StuckOverride", stuckOverride);
}

} // namespace peelbox
