#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <span>

namespace engine {
class Node;
}

namespace peelbox {

class TapeManager;
class TapeView;

/// A picture pixel where a tap would now pick this tape and no other, as near the tape's middle as there is one.
std::optional<engine::Vec2> FindTapPoint(const TapeManager& model, const TapeView& tape);

/// A direction from which much of the tape shows, or failing that some, and which is near none of `tried`. Directions
/// are in the space of `frame`, and point from the tape to the eye.
std::optional<engine::Vec3> FindOpenSide(const TapeView& tape, const engine::Node& frame,
                                         std::span<const engine::Vec3> tried);

} // namespace peelbox
