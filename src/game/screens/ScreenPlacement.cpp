/*
 * Moves UI nodes to a screen point, given directly or projected from the world through a camera.
 * The point is converted into the parent's own space, so the node must have a parent.
 */
#include "game/screens/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/layout/RectTransform.h"

namespace peelbox {

void PlaceAtScreenPoint(engine::Node& node, engine::Vec2 screenPoint) {
    // A point that cannot be converted leaves the node where it is.
    if (const std::optional<engine::Vec2> point = engine::RectOf(*node.Parent()).ScreenToLocal(screenPoint))
        node.SetLocalPosition(engine::Vec3(*point, 0));
}

bool SetRectTransformFromWorld(const engine::Node* worldTarget, engine::Node* uiRect, const engine::Camera* camera) {
    if (!worldTarget || !uiRect || !camera)
        return false;
    const engine::Vec3 seen = camera->WorldToScreenPoint(worldTarget->Position());
    // The depth has to be tested, because a target behind the camera can still project to a point
    // on the screen.
    if (seen.z < 0)
        return false;
    PlaceAtScreenPoint(*uiRect, engine::Vec2(seen));
    return true;
}

} // namespace peelbox
