/*
 * Grows one box by the world bounds of each renderer visited; a box left empty becomes `nullopt`,
 * which lets callers choose their own fallback.
 */
#include "game/tape/model/RendererBounds.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace peelbox {

using namespace engine;

std::optional<Bounds> RendererBounds(const Node& node) {
    Bounds bounds;
    node.ForEachInChildren<MeshRenderer>(Inactive::Include,
                                         [&](const MeshRenderer& renderer) { bounds.Add(renderer.WorldBounds()); });
    return bounds.IsEmpty() ? std::nullopt : std::optional(bounds);
}

} // namespace peelbox
