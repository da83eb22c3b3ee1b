#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace peelbox {

/// Moves a node on a canvas, within its parent's plane, to a point of the virtual screen.
void PlaceAtScreenPoint(engine::Node& node, engine::Vec2 screenPoint);

/// Moves it over what `camera` shows at `worldTarget`. False when one of them is missing or the target is behind it.
bool SetRectTransformFromWorld(const engine::Node* worldTarget, engine::Node* uiRect, const engine::Camera* camera);

} // namespace peelbox
