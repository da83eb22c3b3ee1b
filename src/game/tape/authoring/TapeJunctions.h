#pragma once

#include "engine/core/Describe.h"
#include "engine/core/Math.h"

#include <map>
#include <string>
#include <vector>

// The points that a tape's path gains where it crosses a crease or bridges a gap.
namespace peelbox {

/// The role of one point of an expanded path.
enum class ExpandedPointKind { Authored, RouteExit, RouteEntry, CreaseJunction, BridgeExit, BridgeEntry };
ENGINE_ENUM(ExpandedPointKind, Authored, RouteExit, RouteEntry, CreaseJunction, BridgeExit, BridgeEntry)

struct ExpandedPointMeta {
    ExpandedPointKind kind = ExpandedPointKind::Authored;
    int authoredIndex = 0;
    int authoredSegment = 0;
    int junctionIndex = 0;

    ENGINE_RECORD(ExpandedPointMeta, kind, authoredIndex, authoredSegment, junctionIndex)
};

enum class CreaseJunctionMode { Straight, ABEFOldSameMesh, ABEFCrossPlane };
ENGINE_ENUM(CreaseJunctionMode, Straight, ABEFOldSameMesh, ABEFCrossPlane)

/// How the path was taken over one crease.
struct TapeCreaseJunctionData {
    int routedVertexIndex = 0;
    CreaseJunctionMode mode = CreaseJunctionMode::Straight;
    engine::Vec3 seamLinePoint{0};
    engine::Vec3 seamLineDir{0};
    bool hasSeam = false;
    engine::Vec3 solvedPoint{0};
    bool hasSolvedPoint = false;
    float absDot = 0;
    bool sameMesh = false;

    ENGINE_RECORD(TapeCreaseJunctionData, routedVertexIndex, mode, seamLinePoint, seamLineDir, hasSeam, solvedPoint,
                  hasSolvedPoint, absDot, sameMesh)
};

/// By junction id.
using JunctionPositions = std::map<std::string, engine::Vec3>;
using JunctionOffsets = std::map<std::string, float>;

/// The junction points that the author has moved by hand, in the world, as three lists side by side.
struct TapeJunctionOverrides {
    std::vector<std::string> keys;
    std::vector<engine::Vec3> values;
    std::vector<float> offsets;

    bool HasKeyCount() const { return !keys.empty(); }
    bool HasData() const { return HasKeyCount() && values.size() == keys.size(); }
    bool HasOffsets() const { return HasKeyCount() && offsets.size() == keys.size(); }

    /// Empty when the lists do not match; of two equal keys the later wins.
    JunctionPositions ToDictionary() const;
    JunctionOffsets ToOffsetDictionary() const;
    /// Leaves no offsets.
    void FromDictionary(const JunctionPositions& positions);
    /// A junction without an offset gets 0.
    void FromDictionaryWithOffset(const JunctionPositions& positions, const JunctionOffsets& offsetTable);
    void Clear() { *this = {}; }

    ENGINE_RECORD(TapeJunctionOverrides, keys, values, offsets)
};

} // namespace peelbox
