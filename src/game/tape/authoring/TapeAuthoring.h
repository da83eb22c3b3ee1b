#pragma once

#include "game/tape/authoring/TapeJunctions.h"
#include "game/tape/model/TapeView.h"

#include <optional>
#include <span>

namespace peelbox {

/// What an editor keeps of a tape, beside its `TapeView`, and what it may do to one. Nothing here runs in play.
class TapeAuthoring : public engine::Component {
public:
    using Points = std::vector<engine::Vec3>;

    static constexpr std::string_view PathCollidersName = "_TapePathColliders";

    /// What the tape was last built with, and what came of it.
    struct BuildRecord {
        int layerId = 0;
        bool sameCreateException = false;
        bool forceSharpOuterCorner = false;
        float baseLift = 0;
        float layerStep = 0;
        int twoPlaneMode = 0;
        float edgeSearchPadding = 0;
        float adjacentDotThreshold = 0;
        /// Of a two-point span: 0 none, 1 adjacent, 2 separated.
        int lastClassifyResult = 0;
        /// One for each point of the centre line.
        std::vector<std::string> lastJunctionIdKeys;
        std::vector<ExpandedPointMeta> expandedMeta;
        std::vector<TapeCreaseJunctionData> expandedCreaseJunctions;
        /// Some junction is not straight.
        bool usedABEF = false;
        /// The mesh reaches past the face that it was clicked on.
        bool isOutPlane = false;

        ENGINE_RECORD(BuildRecord, layerId, sameCreateException, forceSharpOuterCorner, baseLift, layerStep,
                      twoPlaneMode, edgeSearchPadding, adjacentDotThreshold, lastClassifyResult, lastJunctionIdKeys,
                      expandedMeta, expandedCreaseJunctions, usedABEF, isOutPlane)
    };

    /// The centre line and the two edges, point for point, with the signature of what they were made from.
    struct PreviewRails {
        Points points;
        Points normals;
        Points leftRail;
        Points rightRail;
        int dataVersion = 0;
        int dataHash = 0;

        ENGINE_RECORD(PreviewRails, points, normals, leftRail, rightRail, dataVersion, dataHash)
    };

    /// A state to go back to, all in the world.
    struct Snapshot {
        Points clickPoints;
        Points clickNormals;
        std::vector<TapePointData> authoredPoints;
        PartList relatedCartongs;
        Points expandedPoints;
        Points expandedNormals;

        bool HasPath() const { return clickPoints.size() > 1 || authoredPoints.size() > 1; }

        ENGINE_RECORD(Snapshot, clickPoints, clickNormals, authoredPoints, relatedCartongs, expandedPoints,
                      expandedNormals)
    };

    TapeView& Tape() const;
    BuildRecord& Build() { return _build; }

    // Junctions. An empty table leaves no overrides at all.

    JunctionPositions GetJunctionOverridesDictionary() const { return _junctionOverridesData.ToDictionary(); }
    JunctionOffsets GetJunctionOverrideOffsets() const { return _junctionOverridesData.ToOffsetDictionary(); }
    void SetJunctionOverridesFromDictionary(const JunctionPositions& positions);
    void SetJunctionOverridesWithOffset(const JunctionPositions& positions, const JunctionOffsets& offsets);
    void ClearJunctionOverrides() { _junctionOverridesData.Clear(); }
    void SaveJunctionIdKeys(std::vector<std::string> keys) { _build.lastJunctionIdKeys = std::move(keys); }
    void RestoreJunctionBackup();
    void ClearJunctionBackup();

    // The path. Normals and metas count only when there is one for each point.

    /// Fewer than two points leave no path.
    void SetAuthoredAndJunctionPoints(const Points& points, const Points& normals);
    void SetAuthoredAndJunctionPointsWithMeta(const Points& points, const Points& normals,
                                              const std::vector<ExpandedPointMeta>& metas,
                                              std::vector<TapeCreaseJunctionData> junctions);
    void RebuildRelatedCartongs();
    /// These two copy between the authored points and their older form, the click points.
    void SyncLegacyFromAuthoredPoints();
    void SyncAuthoredFromClickPoints();
    /// False when the tape has its waypoints already, or too few markers.
    bool MigrateTransformsToPeelWaypoints();
    /// With all that was derived from it.
    void ClearPolyline();

    const std::optional<PreviewRails>& Preview() const { return _previewRails; }
    /// Lists of unequal length, or shorter than two, leave no preview.
    void SetPreviewRailsCache(Points points, Points normals, Points leftRail, Points rightRail);
    int ComputePreviewRailsSignatureHash() const;

    /// One box for each segment of the path, below a child of the tape.
    void RebuildAuthoredPathColliders();
    void ClearAuthoredPathColliders();

    // Undoing: back to the last build, or to when the tape was selected. False when there is nothing to go back to.

    void CaptureAuthoringBaseline();
    void EnsureAuthoringBaselineCaptured();
    bool RestoreAuthoringBaseline();
    void CaptureEditSessionCacheFromCurrent();
    bool RestoreEditSessionCache();
    void MarkEditSessionDirty() { _editSessionDirty = true; }
    bool AutoUndoIfDirtyAndNotCommitted() { return _editSessionDirty && RestoreEditSessionCache(); }

    // What lies over the tape and what hides it. A part that it is stuck to is neither, and none is listed twice.

    bool AddOverlappedBlocker(engine::Node* blocker);
    bool AddVisibilityOccluder(engine::Node* occluder);
    /// `occluders` come with the one that hides most first.
    void SetOcclusionHeuristic(bool isFullyOccluded, std::span<engine::Node* const> occluders);
    void ClearOcclusionHeuristic() { SetOcclusionHeuristic(false, {}); }
    bool IsFullyOccluded() const { return _isFullyOccluded; }

private:
    Snapshot TakeSnapshot(bool withCenterLine) const;
    void RestorePoints(const Snapshot& snapshot);
    bool IsStuckTo(const engine::Node* part) const;

    BuildRecord _build;
    /// Otherwise junction points are only computed.
    bool _allowEditJunctionPoints = false;
    TapeJunctionOverrides _junctionOverridesData;
    std::vector<ExpandedPointMeta> _authoredAndJunctionMeta;
    std::vector<TapeCreaseJunctionData> _creaseJunctions;
    Points _junctionPointsBackup;
    Points _junctionNormalsBackup;
    bool _hasJunctionBackup = false;

    /// The tool's settings win over these.
    bool _enableAuthoredPathColliders = false;
    float _authoredPathColliderLift = 0;

    PartList _overlapObjectExclude;
    PartList _overlapObjectForceInclude;
    bool _isFullyOccluded = false;

    std::optional<PreviewRails> _previewRails;
    Snapshot _baseline;
    Snapshot _editCache;
    TapeJunctionOverrides _editCacheJunctionOverrides;
    bool _editSessionDirty = false;

    ENGINE_FIELDS(TapeAuthoring, Component, _build, _allowEditJunctionPoints, _junctionOverridesData,
                  _authoredAndJunctionMeta, _creaseJunctions, _junctionPointsBackup, _junctionNormalsBackup,
                  _hasJunctionBackup, _enableAuthoredPathColliders, _authoredPathColliderLift, _overlapObjectExclude,
                  _overlapObjectForceInclude, _isFullyOccluded, _previewRails, _baseline, _editCache,
                  _editCacheJunctionOverrides, _editSessionDirty)
};

/// `list` when it has one entry for each of `points`, and otherwise nothing.
template <class Item>
std::vector<Item> IfOneEach(const std::vector<Item>& list, const TapeAuthoring::Points& points) {
    return list.size() == points.size() ? list : std::vector<Item>();
}

} // namespace peelbox
