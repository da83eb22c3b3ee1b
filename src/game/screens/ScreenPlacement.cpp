#include "game/screens/ScreenPlacement.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace peelbox {

void PlaceAtScreenPoint(engine::Node& node, engine::Vec2 screenPoint) {
    if (const std::optional<engine::Vec2> point = engine::RectOf(*node.Parent()).ScreenToLocal(screenPoint))
        node.SetLocalPosition(engine::Vec3(*point, 0));
}

void PlaceOver(engine::Node& node, const engine::Node* target, const engine::Camera* camera) {
    if (!target || !camera)
        return;
    if (const engine::Vec3 seen = camera->WorldToScreenPoint(target->Position()); seen.z >= 0)
        PlaceAtScreenPoint(node, engine::Vec2(seen));
}

} // namespace peelbox
