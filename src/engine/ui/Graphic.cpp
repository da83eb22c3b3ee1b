/*
 * Computes a graphic's hit area, drawn colour and animatable properties. A fade is stored as its
 * two ends and a start time, and its value is worked out on each read, so nothing has to update
 * it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

double Now(bool ignoreTimeScale) {
    return ignoreTimeScale ? Time().unscaledNow : Time().now;
}

} // namespace

bool Graphic::IsHitAt(Vec2 point) const {
    return _touchInset.Shrink(GetRect().LocalRect()).Contains(point);
}

float Graphic::FadeAlpha() const {
    // A fade of no length gives its end value at once, which also avoids dividing by zero.
    if (_fade.seconds <= 0)
        return _fade.to;
    return Lerp(_fade.from, _fade.to, static_cast<float>(Now(_fade.ignoreTimeScale) - _fade.start) / _fade.seconds);
}

void Graphic::CrossFadeAlpha(float alpha, float seconds, bool ignoreTimeScale) {
    // FadeAlpha is read before _fade is replaced, so a fade that interrupts another goes on from
    // the alpha reached so far.
    _fade = {FadeAlpha(), alpha, Now(ignoreTimeScale), seconds, ignoreTimeScale};
}

Color Graphic::DrawnColor() const {
    return _color * _tint * White.WithAlpha(FadeAlpha());
}

Animatable::Setter Graphic::BindProperty(std::string_view name) {
    if (name == "alpha" && !GetNode().Get<CanvasGroup>())
        return [this](const Vec4& value) { SetAlpha(value.x); };
    if (name == "color")
        return [this](const Vec4& value) { SetColor({value.x, value.y, value.z, value.w}); };
    return nullptr;
}

} // namespace engine
