/*
 * Stores the rails of a tape's preview together with a hash of what they depend on: the tape's
 * width, the build settings and the points of the path. The hash is taken at the moment of
 * storing, so comparing it with a freshly computed one tells whether those inputs have changed
 * since.
 */
#include "game/tape/authoring/TapeAuthoring.h"

#include <cstdint>

namespace peelbox {
namespace {

/// Unsigned, so that it wraps.
using Hash = std::uint32_t;

/// Stands for the build settings that cannot be changed.
constexpr Hash FixedSettingsHash = 506899988;

// Multiplying before adding makes the order count: starting from 17, the values 1 and 2 give
// 16370, while 2 and 1 give 16400.
Hash CombineHash(Hash hash, Hash value) {
    return 31 * hash + value;
}

// Rounds to steps of 1/10000, so 0.25 becomes 2500 and smaller differences can go unnoticed.
Hash HashFloat(float value) {
    return static_cast<Hash>(engine::RoundToInt(value * 10000));
}

Hash HashVec3(const engine::Vec3& vector) {
    return CombineHash(CombineHash(CombineHash(17, HashFloat(vector.x)), HashFloat(vector.y)), HashFloat(vector.z));
}

} // namespace

void TapeAuthoring::SetPreviewRailsCache(Points points, Points normals, Points leftRail, Points rightRail) {
    // Dropped before the checks, so lists that do not match leave no cache at all instead of an
    // outdated one.
    _previewRails.reset();
    const std::size_t count = points.size();
    if (count < 2 || normals.size() != count || leftRail.size() != count || rightRail.size() != count)
        return;
    _previewRails = {.points = std::move(points),
                     .normals = std::move(normals),
                     .leftRail = std::move(leftRail),
                     .rightRail = std::move(rightRail),
                     .dataVersion = 1,
                     .dataHash = ComputePreviewRailsSignatureHash()};
}

int TapeAuthoring::ComputePreviewRailsSignatureHash() const {
    Hash hash = HashFloat(0.25f);
    for (const Hash setting :
         {HashFloat(Tape().TapeWidth()), HashFloat(1), HashFloat(12), static_cast<Hash>(_build.twoPlaneMode),
          HashFloat(_build.adjacentDotThreshold), HashFloat(_build.edgeSearchPadding), FixedSettingsHash})
        hash = CombineHash(hash, setting);

    const TapePath& path = Tape().Path();
    // From two authored points on, they alone decide and the click points are left out. With
    // fewer, the click points and their normals are hashed instead.
    if (path.authoredPoints.size() > 1) {
        for (const TapePointData& point : path.authoredPoints)
            hash = CombineHash(CombineHash(hash, HashVec3(point.WorldPosition())), HashVec3(point.WorldNormal()));
        return static_cast<int>(hash);
    }
    hash = CombineHash(hash, static_cast<Hash>(path.clickPoints.size()));
    for (const Points& list : {path.clickPoints, IfOneEach(path.clickNormals, path.clickPoints)}) {
        for (const engine::Vec3& vector : list)
            hash = CombineHash(hash, HashVec3(vector));
    }
    return static_cast<int>(hash);
}

} // namespace peelbox
