/*
 * Saves a tape's path and puts it back, for two separate states: the baseline and the cache of the
 * edit session. Both are taken by `TakeSnapshot` and go back through `RestorePoints`, which writes
 * the source points and then runs the sync that derives the other list from them. The saved centre
 * line is written only after that. Capturing the baseline renews the session's cache too, and
 * clears the dirty flag.
 */
#include "engine/scene/Node.h"
#include "game/tape/authoring/TapeAuthoring.h"

namespace peelbox {

TapeAuthoring::Snapshot TapeAuthoring::TakeSnapshot(bool withCenterLine) const {
    const TapePath& path = Tape().Path();
    Snapshot snapshot{.clickPoints = path.clickPoints,
                      .clickNormals = IfOneEach(path.clickNormals, path.clickPoints),
                      .relatedCartongs = Tape().RelatedCartongs()};
    // Points are saved by their world position and normal at this moment, along with the part they
    // belong to.
    for (const TapePointData& point : path.authoredPoints)
        snapshot.authoredPoints.push_back(
            TapePointData::InWorld(point.WorldPosition(), point.WorldNormal(), point.cartongObject));
    if (withCenterLine) {
        snapshot.expandedPoints = path.points;
        snapshot.expandedNormals = IfOneEach(path.normals, path.points);
    }
    return snapshot;
}

void TapeAuthoring::RestorePoints(const Snapshot& snapshot) {
    TapePath& path = Tape().Path();
    // Fewer than two authored points make no path, so the click points become the source and the
    // authored ones follow from them. Otherwise the sync runs the other way.
    if (snapshot.authoredPoints.size() < 2) {
        path.clickPoints = snapshot.clickPoints;
        path.clickNormals = IfOneEach(snapshot.clickNormals, snapshot.clickPoints);
        SyncAuthoredFromClickPoints();
        return;
    }
    path.authoredPoints = snapshot.authoredPoints;
    Tape().RelatedCartongs() = snapshot.relatedCartongs;
    // A snapshot that names no cartongs has them worked out anew.
    if (snapshot.relatedCartongs.empty())
        RebuildRelatedCartongs();
    SyncLegacyFromAuthoredPoints();
}

void TapeAuthoring::CaptureAuthoringBaseline() {
    _baseline = TakeSnapshot(true);
    CaptureEditSessionCacheFromCurrent();
    _editSessionDirty = false;
}

void TapeAuthoring::EnsureAuthoringBaselineCaptured() {
    // Captures once: a baseline that already has a path is kept, and a tape without a path is not
    // captured. The test needs no centre line, so it is left out of the trial snapshot.
    if (!_baseline.HasPath() && TakeSnapshot(false).HasPath())
        CaptureAuthoringBaseline();
}

bool TapeAuthoring::RestoreAuthoringBaseline() {
    if (!_baseline.HasPath())
        return false;
    RestorePoints(_baseline);
    Tape().Path().points = _baseline.expandedPoints;
    Tape().Path().normals = IfOneEach(_baseline.expandedNormals, _baseline.expandedPoints);
    return true;
}

void TapeAuthoring::CaptureEditSessionCacheFromCurrent() {
    // The centre line is saved only while junction points may be edited. Without it the expanded
    // lists stay empty, and restoring the cache leaves the path's points and normals as
    // `RestorePoints` left them.
    _editCache = TakeSnapshot(_allowEditJunctionPoints);
    _editCacheJunctionOverrides = _junctionOverridesData;
}

bool TapeAuthoring::RestoreEditSessionCache() {
    if (!_editCache.HasPath())
        return false;
    RestorePoints(_editCache);
    if (!_editCache.expandedPoints.empty())
        Tape().Path().points = _editCache.expandedPoints;
    if (!_editCache.expandedNormals.empty())
        Tape().Path().normals = _editCache.expandedNormals;
    if (_editCacheJunctionOverrides.HasKeyCount())
        _junctionOverridesData = _editCacheJunctionOverrides;
    _editSessionDirty = false;
    return true;
}

} // namespace peelbox
