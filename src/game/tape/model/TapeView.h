#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/data/TapeColorName.h"
#include "game/tape/model/TapePath.h"

#include <vector>

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

namespace peelbox {

class TapeView;
using TapeList = std::vector<engine::Handle<TapeView>>;
using PartList = std::vector<engine::Handle<engine::Node>>;

/// One tape of a level model: its colour, its path, what lies over it, and how far it has been peeled.
class TapeView : public engine::Component {
public:
    TapeColorName ColorId() const { return _colorId; }
    void SetColorId(TapeColorName color) { _colorId = color; }
    /// In the tape's own units.
    float TapeWidth() const { return _tapeWidth; }
    float AuthoredPathColliderThickness() const { return _authoredPathColliderThickness; }

    const TapePath& Path() const { return _path; }
    TapePath& Path() { return _path; }
    bool HasValidPeelWaypoints() const;
    engine::Vec3 WaypointToWorldPos(const PeelWaypoint& waypoint) const;
    engine::Quat WaypointToWorldRot(const PeelWaypoint& waypoint) const;
    /// Where a roll that sets out from the start arrives, in the world.
    engine::Vec3 GetPeelEndpoint() const;

    /// The parts that it is stuck to, in order along it.
    const PartList& RelatedCartongs() const { return _relatedCartongs; }
    PartList& RelatedCartongs() { return _relatedCartongs; }
    bool TouchesCartong(const engine::Node* part) const;
    /// Null unless there is exactly one.
    engine::Node* GetSingleCartong() const;
    bool IsMultiCartong() const { return _relatedCartongs.size() > 1; }
    bool HasMultiCartongData() const { return _path.authoredPoints.size() > 1; }

    /// The blocking graph, which the controller prunes as tapes and parts go. The first two mirror each other.
    TapeList& HigherOverlappingTapes() { return _higherOverlappingTapes; }
    TapeList& LowerOverlappedTapes() { return _lowerOverlappedTapes; }
    /// The parts that lie over it.
    PartList& OverlappedBlockers() { return _overlappedBlockers; }
    /// The parts that hide it from view, whichever hides most first.
    PartList& VisibilityOccluders() { return _visibilityOccluders; }
    const TapeList& HigherOverlappingTapes() const { return _higherOverlappingTapes; }
    const TapeList& LowerOverlappedTapes() const { return _lowerOverlappedTapes; }
    const PartList& OverlappedBlockers() const { return _overlappedBlockers; }
    const PartList& VisibilityOccluders() const { return _visibilityOccluders; }
    bool IsBlockedByObjects() const { return !_overlappedBlockers.empty(); }
    /// Takes it out of `OverlappedBlockers`, and tells whether it was there.
    bool RemoveObstacle(const engine::Node* blocker);
    bool RemoveObstacle(const TapeView* blocker);

    /// Only the controller sets it; it shows from the next `ApplyMaterialPropertiesToRenderer` on.
    bool IsBlocked() const { return _isBlocked; }
    void SetBlocked(bool blocked) { _isBlocked = blocked; }

    /// From 0, whole, to 1, gone.
    float PeelProgress() const { return _peelProgress; }
    bool PeelFromEnd() const { return _peelFromEnd; }
    bool IsPeeling() const { return _peelProgress > 0; }
    /// Without `applyNow` it shows after this frame's updates.
    void SetPeel(float progress01, bool fromEnd, bool applyNow);

    /// The stuck colours take the place of the usual ones from the next application on, until they are cleared.
    bool IsStuck() const { return _stuckColorOverrideActive; }
    void SetStuckColors(const engine::Color& base, const engine::Color& emission);
    void ClearStuckColors() { _stuckColorOverrideActive = false; }

    /// While a batch draws the tape, it shows nothing of its own.
    bool IsBatchManaged() const { return _isBatchManaged; }
    void SetBatchManaged(bool managed) { _isBatchManaged = managed; }
    int TapeIndex() const { return _batchTapeIndex; }
    void SetTapeIndex(int index) { _batchTapeIndex = index; }

    /// Shows the present state: clips the mesh, and sets the print and the colours of every renderer from here down.
    void ApplyMaterialPropertiesToRenderer();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnLateUpdate() override;

    void EnsureMeshCollider();
    void RefillCenterLine();
    void ApplyRuntimePeelMesh();
    void RestoreRuntimePeelMesh(engine::MeshRenderer& holder);
    void ApplyLook(engine::MeshRenderer& renderer) const;

    TapeColorName _colorId = TapeColorName::Red;
    TapePath _path;
    float _tapeWidth = 0;
    float _authoredPathColliderThickness = 0;
    bool _autoApplyMaterialPropertiesOnEnable = false;

    PartList _relatedCartongs;
    TapeList _higherOverlappingTapes;
    TapeList _lowerOverlappedTapes;
    PartList _overlappedBlockers;
    PartList _visibilityOccluders;
    bool _isBlocked = false;

    float _peelProgress = 0;
    bool _peelFromEnd = false;
    bool _peelDirty = false;
    /// The whole tape, and the clipped copy that stands in for it during a peel.
    engine::Asset<engine::Mesh> _runtimePeelSourceMesh;
    std::shared_ptr<engine::Mesh> _runtimePeelMesh;

    bool _stuckColorOverrideActive = false;
    engine::Color _stuckBaseColorOverride;
    engine::Color _stuckEmissionColorOverride = engine::Black;

    bool _isBatchManaged = false;
    int _batchTapeIndex = 0;

    ENGINE_FIELDS(TapeView, Component, _colorId, _path, _tapeWidth, _authoredPathColliderThickness,
                  _autoApplyMaterialPropertiesOnEnable, _relatedCartongs, _higherOverlappingTapes,
                  _lowerOverlappedTapes, _overlappedBlockers, _visibilityOccluders, _peelProgress, _peelFromEnd)
};

} // namespace peelbox
