#pragma once

#include "engine/core/Color.h"
#include "engine/tween/NodeTweens.h"

// Tweens of canvas components. Each starts from the value that it finds at its first step. The target of a rectangle's
// tween is its node, and that of any other the component.
namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

Tween TweenAnchoredPosition(const Object* owner, RectTransform& rect, Vec2 to, float seconds);
/// Leaves the other axis alone.
Tween TweenAnchoredPosition(const Object* owner, RectTransform& rect, Axis axis, float to, float seconds);
Tween TweenSizeDelta(const Object* owner, RectTransform& rect, Vec2 to, float seconds);

Tween TweenAlpha(const Object* owner, CanvasGroup& group, float to, float seconds);
Tween TweenAlpha(const Object* owner, Graphic& graphic, float to, float seconds);
Tween TweenColor(const Object* owner, Graphic& graphic, const Color& to, float seconds);
Tween TweenFillAmount(const Object* owner, Image& image, float to, float seconds);
Tween TweenSliderValue(const Object* owner, Slider& slider, float to, float seconds);

} // namespace engine
