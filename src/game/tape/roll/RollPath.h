#pragma once

#include "game/tape/model/TapePath.h"

#include <optional>
#include <span>

// The ways along a tape, from whichever form of its path it carries.
namespace peelbox {

class TapeView;

/// A segment no longer than this is no segment.
constexpr float NegligibleLength = 1e-6f;

/// One waypoint for each of the markers that exists.
std::vector<PeelWaypoint> WaypointsAtMarkers(const TapeView& tape,
                                             std::span<const engine::Handle<engine::Node>> markers);
/// The roll's way from one end of the tape to the other; empty when the tape has no path.
std::vector<PeelWaypoint> ResolveWaypoints(const TapeView& tape, bool peelFromEnd);
float PathLength(std::span<const PeelWaypoint> path);
PeelWaypoint Interpolate(const PeelWaypoint& from, const PeelWaypoint& to, float t);
/// The pose `distance` along a path that is not empty; beyond its end, the last one.
PeelWaypoint PoseAlong(std::span<const PeelWaypoint> path, float distance);

/// The tape's centre line in the world, from start to end; empty when it has none.
std::vector<engine::Vec3> TryGetAuthoredPolylineWorld(const TapeView& tape);
float PathLength(std::span<const engine::Vec3> line);
float EstimateTapePathLength(const TapeView& tape);
/// How far along the line, from 0 to 1, it comes nearest to `point`; nothing for a line without length.
std::optional<float> NearestShareAlong(std::span<const engine::Vec3> line, const engine::Vec3& point);

} // namespace peelbox
