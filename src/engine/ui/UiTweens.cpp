/*
 * Builds tweens for canvas components from pairs of getters and setters. Those of a rectangle go
 * through TweenRect, which makes the node the target; the others target the component itself.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/input/Slider.h"

namespace engine {
namespace {

/// Goes through the node, so that killing a node's tweens ends those of its rectangle too.
template <class Getter, class Setter, class Value>
Tween TweenRect(const Object* owner, RectTransform& rect, Getter get, Setter set, Value to, float seconds) {
    // Both functions find the rectangle from the node on each call, so the tween holds no
    // reference to the rectangle itself. std::invoke lets callers pass either member functions or
    // lambdas.
    return TweenProperty(
        owner, rect.GetNode(), [get](Node& node) { return std::invoke(get, RectOf(node)); },
        [set](Node& node, Value value) { std::invoke(set, RectOf(node), value); }, to, seconds);
}

} // namespace

Tween TweenAnchoredPosition(const Object* owner, RectTransform& rect, Vec2 to, float seconds) {
    return TweenRect(owner, rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween TweenAnchoredPosition(const Object* owner, RectTransform& rect, Axis axis, float to, float seconds) {
    const int index = axis == Axis::X ? 0 : 1;
    const auto get = [index](const RectTransform& target) { return target.AnchoredPosition()[index]; };
    const auto set = [index](RectTransform& target, float value) {
        // The position is read anew at each step and only one component replaced. Tweens of X and
        // Y can therefore run side by side, where a stored position would undo the other's
        // progress.
        Vec2 position = target.AnchoredPosition();
        position[index] = value;
        target.SetAnchoredPosition(position);
    };
    return TweenRect(owner, rect, get, set, to, seconds);
}

Tween TweenSizeDelta(const Object* owner, RectTransform& rect, Vec2 to, float seconds) {
    return TweenRect(owner, rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, to, seconds);
}

Tween TweenAlpha(const Object* owner, CanvasGroup& group, float to, float seconds) {
    return TweenProperty(owner, group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, to, seconds);
}

Tween TweenAlpha(const Object* owner, Graphic& graphic, float to, float seconds) {
    // This changes the alpha of the graphic's own colour. The cross-fade alpha is separate and
    // still multiplies what is drawn.
    return TweenProperty(owner, graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenColor(const Object* owner, Graphic& graphic, const Color& to, float seconds) {
    // The colour includes its alpha, so this and TweenAlpha on one graphic would both write that
    // value.
    return TweenProperty(owner, graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween TweenFillAmount(const Object* owner, Image& image, float to, float seconds) {
    // SetFillAmount clamps to the range 0 to 1, so a target of 1.5 shows a full image from the
    // moment the value passes 1.
    return TweenProperty(owner, image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween TweenSliderValue(const Object* owner, Slider& slider, float to, float seconds) {
    return TweenProperty(owner, slider, &Slider::Value, &Slider::SetValue, to, seconds);
}

} // namespace engine
