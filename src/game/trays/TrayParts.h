#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Component;
class Node;
} // namespace engine

// What trays, slots and boosters have in common. Content may leave any part out, so a null one is skipped.
namespace peelbox {

class ListVFXController;

void PlayEffect(ListVFXController* effect);

/// Has the canvas on `node`, if there is one, drawn by the camera that does not zoom.
void UseOverlayCamera(const engine::Node* node);

/// Flattens the owner's node and lets it spring back to `restScale`.
void AppendSquash(const engine::Sequence& sequence, const engine::Component& owner, const engine::Vec3& restScale);

/// Ignores the time scale but, unlike `RealSeconds`, stands still while the application is away.
engine::Wait UnscaledSeconds(const engine::Component& owner, float seconds);

} // namespace peelbox
