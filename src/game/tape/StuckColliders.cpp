/*
 * Gives blockers that have no collider temporary boxes of their own. `ActiveBlockers` gathers the
 * blockers, `BoxesFor` measures each in world space, along its line for a tape or else by its
 * renderers' bounds, and `CreateStandIn` builds nodes from the result. The roots that
 * `EnableBlockerCollidersForStuck` returns must be kept and later passed to
 * `DisableBlockerCollidersAfterStuck`, which destroys them.
 */
#include "game/tape/StuckColliders.h"

#include "engine/collision/BoxCollider.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "game/tape/model/RendererBounds.h"
#include "game/tape/roll/RollPath.h"

namespace peelbox {
namespace {

using engine::Inactive;
using engine::Vec3;

constexpr float DefaultPathThickness = 0.08f;

/// In the world.
struct Box {
    int number = 0;
    Vec3 center;
    engine::Quat rotation;
    Vec3 size;
};

std::vector<Box> BoxesAlong(const TapeView& tape, const std::vector<Vec3>& line) {
    const float authored = tape.AuthoredPathColliderThickness();
    // An authored thickness of 0.001 or less counts as unset and gives 0.08.
    const float thickness = authored > 0.001f ? authored : DefaultPathThickness;
    const Vec3 up = tape.GetNode().TransformDirection(engine::Up);
    std::vector<Box> boxes;
    for (int i = 1; i < engine::Count(line); ++i) {
        const Vec3 segment = line[i] - line[i - 1];
        // Points that coincide have no direction to turn a box along, so they get none. The
        // numbers then have a gap, as `i` still counts the skipped segment.
        if (const float length = glm::length(segment); length > NegligibleLength) {
            const engine::Quat rotation = engine::LookRotation(engine::Normalized(segment), up);
            // The box is centred between the two points, with its length on z: from (0,0,0) to
            // (0,0,2) at the default thickness, the centre is (0,0,1) and the size (0.08, 0.08,
            // 2).
            boxes.push_back({i, line[i - 1] + segment / 2.0f, rotation, {thickness, thickness, length}});
        }
    }
    return boxes;
}

std::vector<Box> BoxesFor(const engine::Node& blocker) {
    if (const auto* tape = blocker.FindInChildren<TapeView>(Inactive::Include)) {
        // A tape without a line falls through to its renderers' bounds.
        if (const std::vector<Vec3> line = TryGetAuthoredPolylineWorld(*tape); !line.empty())
            return BoxesAlong(*tape, line);
    }
    const std::optional<engine::Bounds> bounds = RendererBounds(blocker);
    if (!bounds || engine::LengthSquared(bounds->Size()) <= 1e-6f)
        return {};
    // The number stays 0, so this single box is named `Seg_0`.
    return {{.center = bounds->Center(), .size = bounds->Size()}};
}

engine::Node& CreateStandIn(const engine::Node& blocker, const std::vector<Box>& boxes) {
    // The root gets no parent, so that the world values in the boxes can be set as local ones
    // below it.
    engine::Node& root = engine::CreateNode("_RuntimeStuckColliders_" + blocker.Name());
    for (const Box& box : boxes) {
        engine::Node& segment = engine::CreateNode("Seg_" + std::to_string(box.number), &root);
        // On the blocker's layer, a query that filters by layer treats the box as it would the
        // blocker.
        segment.SetLayer(blocker.GetLayer());
        segment.SetLocalPosition(box.center);
        segment.SetLocalRotation(box.rotation);
        segment.Add<engine::BoxCollider>().SetSize(box.size);
    }
    return root;
}

} // namespace

PartList ActiveBlockers(const TapeView& tape) {
    PartList blockers;
    const auto add = [&](engine::Node* node) {
        if (node && node->IsActiveInScene() && !engine::Contains(blockers, node))
            blockers.emplace_back(node);
    };
    for (const TapeView* higher : tape.HigherOverlappingTapes())
        add(higher ? &higher->GetNode() : nullptr);
    for (engine::Node* part : tape.OverlappedBlockers())
        add(part);
    return blockers;
}

PartList EnableBlockerCollidersForStuck(const TapeView& tape) {
    PartList colliderRoots;
    for (const engine::Node* blocker : ActiveBlockers(tape)) {
        if (blocker->FindInChildren<engine::Collider>(Inactive::Include))
            continue;
        if (const std::vector<Box> boxes = BoxesFor(*blocker); !boxes.empty())
            colliderRoots.emplace_back(&CreateStandIn(*blocker, boxes));
    }
    return colliderRoots;
}

void DisableBlockerCollidersAfterStuck(const PartList& colliderRoots) {
    for (engine::Node* root : colliderRoots) {
        if (root)
            root->Destroy();
    }
}

} // namespace peelbox
