#pragma once

#include "engine/core/Math.h"

namespace engine {
class Camera;
class Node;
} // namespace engine

namespace peelbox {

/// Moves a node on a canvas, within its parent's plane, to a point of the virtual screen.
void PlaceAtScreenPoint(engine::Node& node, engine::Vec2 screenPoint);

/// Moves it over what `camera` shows at `target`. Does nothing when either is missing or the target is behind it.
void PlaceOver(engine::Node& node, const engine::Node* target, const engine::Camera* camera);

} // namespace peelbox
