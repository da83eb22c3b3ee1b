/*
 * Edits the path of a tape and the lists of parts around it, for the editor's tools. The path and
 * the part lists live in the `TapeView` on the same node, while build results, junction data and
 * backups are kept here. The setters hold these in step: new points discard the old metas and
 * junctions, and a change of the authored points from clicks also renews the list of related
 * parts.
 */
#include "game/tape/authoring/TapeAuthoring.h"

#include "engine/assets/Registration.h"
#include "engine/core/Lists.h"
#include "game/tape/roll/RollPath.h"

#include <algorithm>

namespace peelbox {

ENGINE_COMPONENT(TapeAuthoring);

// Adds the view if the node has none, so even the const methods that call this can change the
// node.
TapeView& TapeAuthoring::Tape() const {
    return GetNode().GetOrAdd<TapeView>();
}

void TapeAuthoring::SetJunctionOverridesFromDictionary(const JunctionPositions& positions) {
    _junctionOverridesData.FromDictionary(positions);
}

void TapeAuthoring::SetJunctionOverridesWithOffset(const JunctionPositions& positions, const JunctionOffsets& offsets) {
    _junctionOverridesData.FromDictionaryWithOffset(positions, offsets);
}

// Copies the backup and keeps it, so it can be restored again until `ClearJunctionBackup`. Without
// a backup the present points stay.
void TapeAuthoring::RestoreJunctionBackup() {
    if (!_hasJunctionBackup || _junctionPointsBackup.empty())
        return;
    Tape().Path().points = _junctionPointsBackup;
    Tape().Path().normals = _junctionNormalsBackup;
}

void TapeAuthoring::ClearJunctionBackup() {
    _junctionPointsBackup.clear();
    _junctionNormalsBackup.clear();
    _hasJunctionBackup = false;
}

void TapeAuthoring::SetAuthoredAndJunctionPoints(const Points& points, const Points& normals) {
    const bool isPath = points.size() > 1;
    TapePath& path = Tape().Path();
    // With 5 points and 4 normals, the points are stored and the normals left empty, since they
    // could not be matched one to one.
    path.authoredAndJunctionNormals = isPath ? IfOneEach(normals, points) : Points();
    path.authoredAndJunctionPoints = isPath ? points : Points();
    // Cleared whether or not there is a path, as they described the points that were just
    // replaced.
    _authoredAndJunctionMeta.clear();
    _creaseJunctions.clear();
    if (isPath)
        _build.usedABEF = false;
}

void TapeAuthoring::SetAuthoredAndJunctionPointsWithMeta(const Points& points, const Points& normals,
                                                         const std::vector<ExpandedPointMeta>& metas,
                                                         std::vector<TapeCreaseJunctionData> junctions) {
    // Has to come first: it clears the metas and junctions that are set below, and for a real path
    // resets `usedABEF`, so that the loop starts from false.
    SetAuthoredAndJunctionPoints(points, normals);
    _authoredAndJunctionMeta = IfOneEach(metas, points);
    _creaseJunctions = std::move(junctions);
    for (const TapeCreaseJunctionData& junction : _creaseJunctions)
        _build.usedABEF |= junction.mode != CreaseJunctionMode::Straight;
}

// Lists each part once, in the order in which the path first touches it. Points without a part are
// skipped.
void TapeAuthoring::RebuildRelatedCartongs() {
    PartList& parts = Tape().RelatedCartongs();
    parts.clear();
    for (const TapePointData& point : Tape().Path().authoredPoints) {
        if (point.cartongObject && !engine::Contains(parts, point.cartongObject.Get()))
            parts.push_back(point.cartongObject);
    }
}

void TapeAuthoring::SyncLegacyFromAuthoredPoints() {
    TapePath& path = Tape().Path();
    // With nothing authored, the click points are left alone and not wiped.
    if (path.authoredPoints.empty())
        return;
    path.clickPoints.clear();
    path.clickNormals.clear();
    for (const TapePointData& point : path.authoredPoints) {
        path.clickPoints.push_back(point.WorldPosition());
        path.clickNormals.push_back(point.WorldNormal());
    }
}

void TapeAuthoring::SyncAuthoredFromClickPoints() {
    TapePath& path = Tape().Path();
    const std::size_t count = path.clickPoints.size();
    if (count == 0)
        return;
    // Points that still match the clicks one for one keep their parts.
    if (path.authoredPoints.size() != count || std::ranges::any_of(path.authoredPoints, &TapePointData::isLocalSpace))
        path.authoredPoints.assign(count, {.cartongObject = Tape().GetSingleCartong()});
    // A click without a normal of its own gets the up direction.
    for (std::size_t i = 0; i < count; ++i)
        path.authoredPoints[i].SetWorld(path.clickPoints[i],
                                        i < path.clickNormals.size() ? path.clickNormals[i] : engine::Up);
    // Comes last, as the rebuild above may have changed which parts the points belong to.
    RebuildRelatedCartongs();
}

// Waypoints that are already valid are never overwritten. The reversed list is filled on its own
// terms, so it can be set even when the forward markers are too few and the result is false.
bool TapeAuthoring::MigrateTransformsToPeelWaypoints() {
    TapeView& tape = Tape();
    TapePath& path = tape.Path();
    if (tape.HasValidPeelWaypoints())
        return false;
    if (path.authoredAndJunctionPointTransformsReversed.size() > 1)
        path.peelWaypointsReversed = WaypointsAtMarkers(tape, path.authoredAndJunctionPointTransformsReversed);
    if (path.authoredAndJunctionPointTransforms.size() < 2)
        return false;
    path.peelWaypoints = WaypointsAtMarkers(tape, path.authoredAndJunctionPointTransforms);
    return path.peelWaypoints.size() > 1;
}

void TapeAuthoring::ClearPolyline() {
    TapeView& tape = Tape();
    TapePath& path = tape.Path();
    for (Points* points : {&path.clickPoints, &path.clickNormals, &path.points, &path.normals})
        points->clear();
    path.authoredPoints.clear();
    path.peelWaypoints.clear();
    path.peelWaypointsReversed.clear();
    tape.RelatedCartongs().clear();
    tape.OverlappedBlockers().clear();
    _build.isOutPlane = false;
}

// A point without a part matches null, so callers rule out a null part first.
bool TapeAuthoring::IsStuckTo(const engine::Node* part) const {
    return std::ranges::any_of(Tape().Path().authoredPoints,
                               [&](const TapePointData& point) { return point.cartongObject == part; });
}

// Returns true only when the list grew. Parts in `_overlapObjectForceInclude` are turned away as
// well, so they are not listed in both places.
bool TapeAuthoring::AddOverlappedBlocker(engine::Node* blocker) {
    PartList& blockers = Tape().OverlappedBlockers();
    if (!blocker || IsStuckTo(blocker) || engine::Contains(_overlapObjectForceInclude, blocker) ||
        engine::Contains(blockers, blocker))
        return false;
    blockers.emplace_back(blocker);
    return true;
}

bool TapeAuthoring::AddVisibilityOccluder(engine::Node* occluder) {
    PartList& occluders = Tape().VisibilityOccluders();
    if (!occluder || IsStuckTo(occluder) || engine::Contains(occluders, occluder))
        return false;
    occluders.emplace_back(occluder);
    return true;
}

void TapeAuthoring::SetOcclusionHeuristic(bool isFullyOccluded, std::span<engine::Node* const> occluders) {
    // The old occluders go first, so the test at the end sees only those accepted in this call.
    Tape().VisibilityOccluders().clear();
    _isFullyOccluded = isFullyOccluded;
    if (!isFullyOccluded || occluders.empty())
        return;
    for (engine::Node* occluder : occluders)
        AddVisibilityOccluder(occluder);
    // The claim stands only if an occluder was accepted: when the sole one given is a part that
    // the tape is stuck to, the flag turns false. If none were given at all, the caller's flag was
    // kept above.
    _isFullyOccluded = !Tape().VisibilityOccluders().empty();
}

} // namespace peelbox
