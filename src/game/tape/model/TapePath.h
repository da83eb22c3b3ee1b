#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

#include <vector>

namespace engine {
class Node;
}

namespace peelbox {

/// A pose of the roll, in the tape's space: +Z along the way it travels, +Y off the board, +X across the tape.
struct PeelWaypoint {
    engine::Vec3 position{0};
    engine::Quat rotation;

    ENGINE_RECORD(PeelWaypoint, position, rotation)
};

/// A point of a tape's path, on a carton part.
struct TapePointData {
    /// In the part's space; they count while `isLocalSpace` is set and the part exists.
    engine::Vec3 localPosition{0};
    engine::Vec3 localNormal{0};
    engine::Handle<engine::Node> cartongObject;
    bool isLocalSpace = false;
    /// In the world.
    engine::Vec3 position{0};
    engine::Vec3 normal{0};

    engine::Vec3 WorldPosition() const;
    engine::Vec3 WorldNormal() const;

    // For authoring: authoring/TapePointData.cpp.
    static TapePointData InWorld(const engine::Vec3& position, const engine::Vec3& normal, engine::Node* part);
    void SetWorld(const engine::Vec3& worldPosition, const engine::Vec3& worldNormal);
    /// Makes the point follow its part from now on; false without one.
    bool MigrateToLocalSpace();
    void SyncWorldFromLocal();

    ENGINE_RECORD(TapePointData, localPosition, localNormal, cartongObject, isLocalSpace, position, normal)
};

/// The forms in which a tape may carry its path; any may be empty. Baked levels have only the waypoints.
struct TapePath {
    /// From the start to the end, and from the end to the start.
    std::vector<PeelWaypoint> peelWaypoints;
    std::vector<PeelWaypoint> peelWaypointsReversed;
    /// Nodes that mark the same two ways.
    std::vector<engine::Handle<engine::Node>> authoredAndJunctionPointTransforms;
    std::vector<engine::Handle<engine::Node>> authoredAndJunctionPointTransformsReversed;

    std::vector<TapePointData> authoredPoints;
    /// The older form of `authoredPoints`. These and all below are in the world.
    std::vector<engine::Vec3> clickPoints;
    std::vector<engine::Vec3> clickNormals;
    /// With a point wherever the path changes plane.
    std::vector<engine::Vec3> authoredAndJunctionPoints;
    std::vector<engine::Vec3> authoredAndJunctionNormals;
    /// The centre line that the mesh was built from.
    std::vector<engine::Vec3> points;
    std::vector<engine::Vec3> normals;

    ENGINE_RECORD(TapePath, peelWaypoints, peelWaypointsReversed, authoredAndJunctionPointTransforms,
                  authoredAndJunctionPointTransformsReversed, authoredPoints, clickPoints, clickNormals,
                  authoredAndJunctionPoints, authoredAndJunctionNormals, points, normals)
};

} // namespace peelbox
