#pragma once

#include "engine/core/Geometry.h"

#include <optional>

namespace engine {
class Node;
}

namespace peelbox {

/// In the world, around every renderer on the node and below it, active or not; nothing when there is none.
std::optional<engine::Bounds> RendererBounds(const engine::Node& node);

} // namespace peelbox
