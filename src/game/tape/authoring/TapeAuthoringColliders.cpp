/*
 * Covers a tape's authored path with box colliders, one for each stretch between neighbouring
 * points of the path with its junctions. A rebuild first removes the container node of the
 * previous build, then makes a new one and hangs a child node with a box under it for each
 * stretch. The shared settings asset, where there is one, takes the place of the component's and
 * the tape's own values.
 */
#include "engine/collision/BoxCollider.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/data/content/TapeAssetProvider.h"
#include "game/tape/authoring/TapeAuthoring.h"
#include "game/tape/roll/RollPath.h"

namespace peelbox {
namespace {

using engine::Vec3;

/// How far a box reaches past a point where the path leaves a face or comes onto one.
constexpr float RouteExtension = 0.02f;
// Floor for the width and thickness of a box, so that a setting of zero still gives it some
// extent.
constexpr float SmallestSide = 1e-4f;

// Lengths are compared squared, so a vector shorter than 1e-4 gives the fallback. Normalizing a
// zero vector would give NaN.
Vec3 DirectionOr(const Vec3& vector, const Vec3& fallback) {
    return engine::LengthSquared(vector) < 1e-8f ? fallback : glm::normalize(vector);
}

/// A box of `size` that stands on `start` and runs along `direction` from there.
void PlaceBox(engine::Node& node, const Vec3& start, const Vec3& direction, const Vec3& normal, const Vec3& size) {
    // The first cross product vanishes where the normal runs along the direction. World up then
    // stands in for the normal, and the right axis serves when the direction is vertical as well.
    const Vec3 side =
        DirectionOr(glm::cross(direction, normal), DirectionOr(glm::cross(direction, engine::Up), engine::Right));
    node.SetPosition(start);
    // This second cross product is the normal without its part along the direction, so the box
    // stays square to its run even where the normal leans.
    node.SetRotation(engine::LookRotation(direction, glm::cross(side, direction)));

    // The node inherits the scale of its parents, and dividing by it keeps `size` in world units:
    // under a scale of 2, a length of 0.5 is stored as 0.25. The floor avoids dividing by zero on
    // a flattened axis.
    const Vec3 localSize = size / glm::max(glm::abs(node.WorldScale()), Vec3(NegligibleLength));
    auto& box = node.Add<engine::BoxCollider>();
    box.SetSize(localSize);
    // Moves the box up by half its height and forward by half its length, so that its bottom and
    // its back end lie at the node's origin.
    box.SetCenter(localSize * Vec3(0, 0.5f, 0.5f));
}

} // namespace

void TapeAuthoring::ClearAuthoredPathColliders() {
    if (engine::Node* container = GetNode().Find(PathCollidersName))
        container->Destroy();
}

void TapeAuthoring::RebuildAuthoredPathColliders() {
    ClearAuthoredPathColliders();
    const TapeView& tape = Tape();
    const Points& points = tape.Path().authoredAndJunctionPoints;
    const engine::Asset<TapeToolSettingsSO> settings = TapeAssetProvider::Settings();
    // The old colliders are gone by now, so switching the setting off or shortening the path below
    // two points leaves none.
    if (!(settings ? settings->enableAuthoredPathColliders : _enableAuthoredPathColliders) || points.size() < 2)
        return;

    const float thickness = settings ? settings->authoredPathColliderThickness : tape.AuthoredPathColliderThickness();
    const float lift = settings ? settings->authoredPathColliderLift : _authoredPathColliderLift;
    const engine::Vec2 crossSection = glm::max(engine::Vec2(tape.TapeWidth(), thickness), SmallestSide);
    const Points normals = IfOneEach(tape.Path().authoredAndJunctionNormals, points);
    const std::vector<ExpandedPointMeta> metas = IfOneEach(_authoredAndJunctionMeta, points);
    const auto extension = [&](std::size_t point, ExpandedPointKind kind) {
        return !metas.empty() && metas[point].kind == kind ? RouteExtension : 0;
    };

    engine::Node& container = engine::CreateNode(std::string(PathCollidersName), &GetNode());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float length = glm::distance(points[i], points[i + 1]);
        // Points that coincide give no direction, and the division below needs a length. The
        // segment names keep the point's index, so their numbers can have gaps.
        if (length < NegligibleLength)
            continue;
        const Vec3 direction = (points[i + 1] - points[i]) / length;
        const Vec3 normal = normals.empty() ? engine::Up : DirectionOr(normals[i], engine::Up);
        // Only the start of a segment is tested for an exit and only its end for an entry. A
        // stretch of 0.3 that has both starts 0.02 earlier and becomes 0.34 long.
        const float before = extension(i, ExpandedPointKind::RouteExit);
        const float after = extension(i + 1, ExpandedPointKind::RouteEntry);

        engine::Node& segment = engine::CreateNode(fmt::format("Seg_{:03}", i), &container);
        segment.SetLayer(GetNode().GetLayer());
        PlaceBox(segment, points[i] - direction * before + normal * lift, direction, normal,
                 Vec3(crossSection, before + length + after));
    }
}

} // namespace peelbox
