/*
 * Shows a tape as far as it has been peeled, and answers what it touches and what blocks it.
 * `SetPeel` records the progress and marks it dirty; `ApplyMaterialPropertiesToRenderer`, at once
 * or in the late update, turns it into a clipped mesh, a matching collider and shader properties.
 * The untouched source mesh is kept beside the clipped one, and the renderer is switched between
 * them. While the tape is batch managed none of this is applied.
 */
#include "game/tape/model/TapeView.h"

#include "engine/assets/Registration.h"
#include "engine/collision/MeshCollider.h"
#include "engine/core/Lists.h"
#include "engine/render/MeshRenderer.h"
#include "game/data/content/TapeAssetProvider.h"
#include "game/tape/model/PeelClip.h"

#include <algorithm>

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TapeView);

namespace {

/// Up to this progress a tape is whole.
constexpr float IntactProgress = 1e-4f;

Asset<Texture> FindPrint(const ColorDataLibrarySO& library, TapeColorName color, bool blocked) {
    const auto entry = std::ranges::find(library.items, static_cast<int>(color), &ColorData::id);
    // Null, for a missing colour as for a missing texture, sends `ApplyLook` to the plain texture.
    if (entry == library.items.end())
        return nullptr;
    return blocked ? entry->disableTex : entry->normalTex;
}

void SetColors(PropertyBlock& block, const Color& base, const Color& emission) {
    block.SetColor("_Color", base);
    block.SetColor("_EmissionColor", emission);
}

void SetPrint(PropertyBlock& block, const Asset<Texture>& print, const Color& base, const Color& emission) {
    block.SetTexture("_MainTex", print);
    block.SetTexture("_EmissionMap", print);
    SetColors(block, base, emission);
}

} // namespace

bool TapeView::HasValidPeelWaypoints() const {
    return _path.peelWaypoints.size() > 1 && _path.peelWaypointsReversed.size() > 1;
}

Vec3 TapeView::WaypointToWorldPos(const PeelWaypoint& waypoint) const {
    return GetNode().TransformPoint(waypoint.position);
}

Quat TapeView::WaypointToWorldRot(const PeelWaypoint& waypoint) const {
    return GetNode().Rotation() * waypoint.rotation;
}

Vec3 TapeView::GetPeelEndpoint() const {
    // The waypoints come first, then the last marker if it still exists, then the tape's own
    // position. A single point makes no path, so at least two are required.
    if (_path.peelWaypoints.size() > 1)
        return WaypointToWorldPos(_path.peelWaypoints.back());
    const PartList& markers = _path.authoredAndJunctionPointTransforms;
    return markers.size() > 1 && markers.back() ? markers.back()->Position() : GetNode().Position();
}

bool TapeView::TouchesCartong(const Node* part) const {
    return part && Contains(_relatedCartongs, part);
}

Node* TapeView::GetSingleCartong() const {
    return _relatedCartongs.size() == 1 ? _relatedCartongs.front().Get() : nullptr;
}

bool TapeView::RemoveObstacle(const Node* blocker) {
    // Null is refused before the search, since an empty handle in the list could match it.
    return blocker && RemoveFirst(_overlappedBlockers, blocker);
}

bool TapeView::RemoveObstacle(const TapeView* blocker) {
    // Blockers are listed as nodes, so a blocking tape is looked up by its node.
    return blocker && RemoveObstacle(&blocker->GetNode());
}

void TapeView::SetPeel(float progress01, bool fromEnd, bool applyNow) {
    _peelProgress = Clamp01(progress01);
    _peelFromEnd = fromEnd;
    _peelDirty = true;
    // Without `applyNow`, several calls in one frame cost a single clip in `OnLateUpdate`. With
    // automatic applying off, the change waits for an explicit call.
    if (applyNow)
        ApplyMaterialPropertiesToRenderer();
}

void TapeView::SetStuckColors(const Color& base, const Color& emission) {
    // Only stores the colours; they show the next time the material properties are applied.
    _stuckColorOverrideActive = true;
    _stuckBaseColorOverride = base;
    _stuckEmissionColorOverride = emission;
}

void TapeView::ApplyMaterialPropertiesToRenderer() {
    // Returns before the dirty mark is cleared, so a pending change is kept until the tape is no
    // longer batch managed.
    if (_isBatchManaged)
        return;
    _peelDirty = false;
    ApplyRuntimePeelMesh();
    GetNode().ForEachInChildren<MeshRenderer>(Inactive::Include, [this](MeshRenderer& shown) { ApplyLook(shown); });
}

void TapeView::OnWake() {
    EnsureMeshCollider();
    RefillCenterLine();
}

void TapeView::OnEnable() {
    _peelDirty = true;
    if (_autoApplyMaterialPropertiesOnEnable)
        ApplyMaterialPropertiesToRenderer();
}

void TapeView::OnLateUpdate() {
    if (_peelDirty && _autoApplyMaterialPropertiesOnEnable)
        ApplyMaterialPropertiesToRenderer();
}

void TapeView::EnsureMeshCollider() {
    const auto* holder = GetNode().Get<MeshRenderer>();
    if (!holder || !holder->GetMesh())
        return;
    auto& collider = GetNode().GetOrAdd<MeshCollider>();
    // A mesh already set on the collider is kept.
    if (!collider.GetMesh())
        collider.SetMesh(holder->GetMesh());
}

void TapeView::RefillCenterLine() {
    // A centre line that is already there wins; fewer than two points make no line to copy.
    if (!_path.points.empty() || _path.authoredAndJunctionPoints.size() < 2)
        return;
    _path.points = _path.authoredAndJunctionPoints;
    _path.normals = _path.authoredAndJunctionNormals;
    // Normals of another number could not be matched to the points one to one.
    if (_path.normals.size() != _path.points.size())
        _path.normals.clear();
}

void TapeView::ApplyRuntimePeelMesh() {
    auto* holder = GetNode().Get<MeshRenderer>();
    if (!holder || !holder->GetMesh())
        return;
    // A mesh that is neither the clipped one nor the known source was set from elsewhere, or this
    // is the first call. It becomes the new source, and the clipped mesh made from the old one is
    // dropped.
    if (holder->GetMesh() != _runtimePeelMesh && holder->GetMesh() != _runtimePeelSourceMesh) {
        _runtimePeelSourceMesh = holder->GetMesh();
        _runtimePeelMesh = nullptr;
    }
    // Also the way back: a tape returned to progress 0 gets its source mesh again instead of a
    // full copy.
    if (_peelProgress <= IntactProgress) {
        RestoreRuntimePeelMesh(*holder);
        return;
    }

    if (!_runtimePeelMesh)
        _runtimePeelMesh = std::make_shared<Mesh>(_runtimePeelSourceMesh->Name() + "_RuntimePeel");
    // Always clips from the source, never from the last result, so progress may go down as well as
    // up.
    _runtimePeelMesh->Edit([this](MeshData& clipped) {
        BuildRuntimePeelMesh(_runtimePeelSourceMesh->Geometry(), clipped, _peelProgress, _peelFromEnd);
    });
    holder->SetMesh(_runtimePeelMesh);
    // Near full progress there may be no triangle left, and the collider then gets no mesh.
    if (auto* collider = GetNode().Get<MeshCollider>())
        collider->SetMesh(IsValidCollisionMesh(_runtimePeelMesh->Geometry()) ? _runtimePeelMesh : nullptr);
}

void TapeView::RestoreRuntimePeelMesh(MeshRenderer& holder) {
    holder.SetMesh(_runtimePeelSourceMesh);
    // A tape that was clipped to nothing has left its collider without a mesh.
    auto* collider = GetNode().Get<MeshCollider>();
    // A collider with some other mesh of its own is left alone.
    if (collider && (!collider->GetMesh() || collider->GetMesh() == _runtimePeelMesh))
        collider->SetMesh(_runtimePeelSourceMesh);
}

void TapeView::ApplyLook(MeshRenderer& renderer) const {
    PropertyBlock& block = renderer.Properties();
    // Set on child renderers as well, although only the mesh on the tape's own node is clipped.
    block.SetFloat("_TapePeelProgress", _peelProgress);
    block.SetFloat("_TapePeelFromEnd", _peelFromEnd ? 1 : 0);

    const Asset<ColorDataLibrarySO> library = TapeAssetProvider::ColorLibrary();
    // Tries the colour's print, then the plain texture with the disabled colours, or white and
    // black without a library. With neither texture, the block keeps what it had.
    if (const Asset<Texture> print = library ? FindPrint(*library, _colorId, _isBlocked) : nullptr)
        SetPrint(block, print, library->baseColor, library->emissionColor);
    else if (const Asset<Texture> plain = TapeAssetProvider::TapeTexture())
        SetPrint(block, plain, library ? library->disableBaseColor : White,
                 library ? library->disableEmissionColor : Black);

    // Has to come last, because `SetPrint` writes the same two colours; the texture stays.
    if (_stuckColorOverrideActive)
        SetColors(block, _stuckBaseColorOverride, _stuckEmissionColorOverride);
}

} // namespace peelbox
