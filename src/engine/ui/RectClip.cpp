/*
 * Narrows the clip handed down the canvas to the node's inset rectangle, within any clip from
 * above.
 */
#include "engine/ui/RectClip.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(RectClip);

void RectClip::Affect(CanvasState& state, const Mat4& worldToCanvas) const {
    Rect inner = _inset.Shrink(GetRect().LocalRect());
    // Insets larger than the rectangle leave an empty clip, not an inverted one.
    inner.max = glm::max(inner.min, inner.max);
    const Rect clip = Transformed(inner, worldToCanvas * GetNode().LocalToWorld());
    state.clip = state.clip ? Intersection(*state.clip, clip) : clip;
}

} // namespace engine
