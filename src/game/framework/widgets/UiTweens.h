#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/layout/RectTransform.h"

namespace peelbox {

/// Its target is the rectangle's node, as for every other tween of a pose.
inline engine::Tween TweenAnchoredPosition(const engine::Object* owner, engine::RectTransform& rect, engine::Vec2 to,
                                           float seconds) {
    return TweenProperty(owner, rect, &engine::RectTransform::AnchoredPosition,
                         &engine::RectTransform::SetAnchoredPosition, to, seconds)
        .SetTarget(&rect.GetNode());
}

/// Fades a canvas group or a graphic, which is its target.
template <class Faded>
engine::Tween TweenAlpha(const engine::Object* owner, Faded& faded, float to, float seconds) {
    return TweenProperty(owner, faded, &Faded::Alpha, &Faded::SetAlpha, to, seconds);
}

} // namespace peelbox
