/*
 * Turns the path data that a tape carries into two forms: oriented waypoints in the tape's own
 * space, which a roll follows, and a plain centre line in the world, for measuring.
 * ResolveWaypoints and TryGetAuthoredPolylineWorld try the stored forms in a fixed order and take
 * the first with at least two points, but their orders differ. The length, pose and nearest-point
 * functions then work by distance along whatever list they are given. Nothing here changes the
 * tape or keeps state between calls.
 */
#include "game/tape/roll/RollPath.h"

#include "engine/scene/Node.h"
#include "game/tape/model/TapeView.h"

#include <algorithm>

namespace peelbox {
namespace {

using engine::Vec3;

/// In the world. There is a normal for every point, or none at all.
struct Polyline {
    std::vector<Vec3> points;
    std::vector<Vec3> normals;
};

// The limit is on the squared length, so a vector of about 0.001 or shorter counts as no
// direction. Normalizing one of those could divide by zero.
bool IsDirection(const Vec3& vector) {
    return engine::LengthSquared(vector) > 1e-6f;
}

// Normals that do not match the points one to one are dropped altogether, so that WaypointsAlong
// can index both lists with the same i.
Polyline WithNormals(const std::vector<Vec3>& points, const std::vector<Vec3>& normals) {
    return {points, normals.size() == points.size() ? normals : std::vector<Vec3>()};
}

Polyline AuthoredPolyline(const TapePath& path) {
    Polyline line;
    for (const TapePointData& point : path.authoredPoints) {
        line.points.push_back(point.WorldPosition());
        // A point without a usable normal gets the world's up instead of being skipped, which
        // keeps the two lists equally long.
        line.normals.push_back(IsDirection(point.WorldNormal()) ? point.WorldNormal() : engine::Up);
    }
    return line;
}

Polyline TryGetPolyline(const TapePath& path) {
    if (path.authoredAndJunctionPoints.size() > 1)
        return WithNormals(path.authoredAndJunctionPoints, path.authoredAndJunctionNormals);
    if (path.authoredPoints.size() > 1)
        return AuthoredPolyline(path);
    // The last resort is not checked for its size: with fewer than two points, WaypointsAlong
    // makes an empty path of it.
    return WithNormals(path.clickPoints, path.clickNormals);
}

// Takes a pose in the world into the tape's space, so that a roll parented to the tape can use it
// as its local pose.
PeelWaypoint LocalWaypoint(const engine::Node& tape, const Vec3& position, const engine::Quat& rotation) {
    return {tape.InverseTransformPoint(position), engine::Inverse(tape.Rotation()) * rotation};
}

std::vector<PeelWaypoint> WaypointsAlong(const engine::Node& tape, const Polyline& line) {
    std::vector<PeelWaypoint> waypoints;
    const std::size_t count = line.points.size();
    for (std::size_t i = 0; count > 1 && i < count; ++i) {
        // The last point has no segment ahead of it and takes the direction of the one before.
        // With 3 points, i = 0 looks along 0 to 1, and both i = 1 and i = 2 look along 1 to 2.
        const std::size_t next = std::min(i + 1, count - 1);
        const Vec3 step = line.points[next] - line.points[next - 1];
        // Two points in the same place give no direction, so the tape's own forward stands in.
        const Vec3 forward = IsDirection(step) ? step : tape.TransformDirection(engine::Forward);
        const bool hasNormal = !line.normals.empty() && IsDirection(line.normals[i]);
        const Vec3 up = hasNormal ? line.normals[i] : tape.TransformDirection(engine::Up);
        const engine::Quat rotation = engine::LookRotation(engine::Normalized(forward), engine::Normalized(up));
        waypoints.push_back(LocalWaypoint(tape, line.points[i], rotation));
    }
    return waypoints;
}

} // namespace

std::vector<PeelWaypoint> WaypointsAtMarkers(const TapeView& tape,
                                             std::span<const engine::Handle<engine::Node>> markers) {
    std::vector<PeelWaypoint> waypoints;
    for (const engine::Node* marker : markers) {
        if (marker)
            waypoints.push_back(LocalWaypoint(tape.GetNode(), marker->Position(), marker->Rotation()));
    }
    return waypoints;
}

std::vector<PeelWaypoint> ResolveWaypoints(const TapeView& tape, bool peelFromEnd) {
    const TapePath& path = tape.Path();
    // Baked waypoints are returned as they are: they are already in the tape's space, and the
    // reversed way has a list of its own.
    if (const auto& baked = peelFromEnd ? path.peelWaypointsReversed : path.peelWaypoints; baked.size() > 1)
        return baked;

    // Markers bring their own rotation, so no direction has to be worked out from their
    // neighbours. Those that no longer exist are left out, which can bring the list below two and
    // pass the choice on to the polyline.
    std::vector<PeelWaypoint> marked = WaypointsAtMarkers(
        tape, peelFromEnd ? path.authoredAndJunctionPointTransformsReversed : path.authoredAndJunctionPointTransforms);
    if (marked.size() > 1)
        return marked;

    Polyline line = TryGetPolyline(path);
    // Both lists are turned round, so each normal stays with its point. This has to come before
    // WaypointsAlong, which then makes the waypoints face the way the roll travels.
    if (peelFromEnd) {
        std::ranges::reverse(line.points);
        std::ranges::reverse(line.normals);
    }
    return WaypointsAlong(tape.GetNode(), line);
}

float PathLength(std::span<const PeelWaypoint> path) {
    float length = 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1].position, path[i].position);
    return length;
}

PeelWaypoint Interpolate(const PeelWaypoint& from, const PeelWaypoint& to, float t) {
    return {engine::Lerp(from.position, to.position, t), engine::Slerp(from.rotation, to.rotation, t)};
}

// Uses up the distance segment by segment. With segments of 2 and 3 and a distance of 2.5, the
// first leaves 0.5, and the pose lies 0.5 / 3, about 0.17, along the second.
PeelWaypoint PoseAlong(std::span<const PeelWaypoint> path, float distance) {
    for (std::size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1].position, path[i].position);
        // Skipping the segment also keeps the division below away from zero.
        if (length <= NegligibleLength)
            continue;
        if (distance <= length)
            return Interpolate(path[i - 1], path[i], distance / length);
        distance -= length;
    }
    return path.back();
}

std::vector<Vec3> TryGetAuthoredPolylineWorld(const TapeView& tape) {
    const TapePath& path = tape.Path();
    std::vector<Vec3> line;
    if (path.peelWaypoints.size() > 1) {
        for (const PeelWaypoint& waypoint : path.peelWaypoints)
            line.push_back(tape.WaypointToWorldPos(waypoint));
        return line;
    }
    for (const engine::Node* marker : path.authoredAndJunctionPointTransforms) {
        if (marker)
            line.push_back(marker->Position());
    }
    // A single marker is no line. It is dropped here, and the stored points are tried instead.
    if (line.size() > 1)
        return line;
    for (const auto* points : {&path.authoredAndJunctionPoints, &path.points, &path.clickPoints}) {
        if (points->size() > 1)
            return *points;
    }
    return path.authoredPoints.size() > 1 ? AuthoredPolyline(path).points : std::vector<Vec3>();
}

float PathLength(std::span<const Vec3> line) {
    float length = 0;
    for (std::size_t i = 1; i < line.size(); ++i)
        length += glm::distance(line[i - 1], line[i]);
    return length;
}

float EstimateTapePathLength(const TapeView& tape) {
    return PathLength(TryGetAuthoredPolylineWorld(tape));
}

// Drops the point onto each segment and keeps the closest foot. For the line (0,0,0), (2,0,0),
// (2,2,0) and the point (3,1,0), the first segment's foot is its end, at a squared distance of 2;
// the second's is (2,1,0), at 1. That foot lies 3 along a line of 4, so the result is 0.75.
std::optional<float> NearestShareAlong(std::span<const Vec3> line, const Vec3& point) {
    float length = 0;
    float nearestAt = 0;
    float nearestSquared = std::numeric_limits<float>::infinity();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec3 segment = line[i] - line[i - 1];
        const float segmentLength = glm::length(segment);
        if (segmentLength <= 0)
            continue;
        const float t = engine::Clamp01(glm::dot(point - line[i - 1], segment) / engine::LengthSquared(segment));
        // The strict comparison lets the earlier place win when two are equally near.
        if (const float squared = engine::LengthSquared(line[i - 1] + segment * t - point); squared < nearestSquared) {
            nearestSquared = squared;
            nearestAt = length + segmentLength * t;
        }
        length += segmentLength;
    }
    return length > 0 ? std::optional(engine::Clamp01(nearestAt / length)) : std::nullopt;
}

} // namespace peelbox
