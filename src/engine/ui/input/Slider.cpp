/*
 * Maps a finger's place along a track to a value, and the value to the anchors or fill amount of
 * its visuals. Every change ends in `SetValueSilently`, which limits the value and redraws;
 * `SetValue` adds the signal on top. Presses and drags share `OnDrag`, with `_grip` as the offset
 * between finger and handle.
 */
#include "engine/ui/input/Slider.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::OnCreate() {
    Control::OnCreate();
    // Brings the loaded value into range and shows it without raising a signal.
    SetValueSilently(_value);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueSilently(value);
    // Compared after limiting, so pushing further against an end raises nothing.
    if (_value != before)
        _valueChanged.Emit(_value);
}

void Slider::SetValueSilently(float value) {
    // NaN is replaced first, as clamping would not catch it.
    _value = Clamp(std::isnan(value) ? _minValue : _wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

int Slider::Axis() const {
    return _direction == FillDirection::Up || _direction == FillDirection::Down ? 1 : 0;
}

bool Slider::IsReversed() const {
    return _direction == FillDirection::Left || _direction == FillDirection::Down;
}

void Slider::ShowValue() {
    const int axis = Axis();
    const float place = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (_fillImage) {
        _fillImage->SetFillDirection(_direction);
        _fillImage->SetFillAmount(NormalizedValue());
    }
    if (_fill) {
        // A reversed fill grows from the far end: 0.3 towards the left spans 0.7 to 1.
        Anchors anchors{Vec2(0), Vec2(1)};
        (IsReversed() ? anchors.min : anchors.max)[axis] = place;
        RectOf(*_fill).SetAnchors(anchors);
    }
    if (_handle) {
        Anchors anchors = RectOf(*_handle).GetAnchors();
        anchors.min[axis] = anchors.max[axis] = place;
        RectOf(*_handle).SetAnchors(anchors);
    }
}

std::optional<float> Slider::FractionAt(Vec2 screenPoint) const {
    const Node* moving = _handle ? _handle.Get() : _fill.Get();
    // The track is the parent of the moving part, since anchors are fractions of the parent.
    const RectTransform& track = moving && moving->Parent() ? RectOf(*moving->Parent()) : GetRect();
    const std::optional<Vec2> point = track.ScreenToLocal(screenPoint);
    const float length = track.Size()[Axis()];
    if (!point || length <= 0)
        return std::nullopt;
    const float fraction = (*point - track.LocalRect().min)[Axis()] / length;
    return IsReversed() ? 1 - fraction : fraction;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    const std::optional<float> fraction = FractionAt(event.position);
    const bool onHandle = _handle && RectOf(*_handle).ContainsScreenPoint(event.position);
    // With the handle at 0.5 and the finger at 0.47 the grip is 0.03, so dragging to 0.67 gives
    // 0.7 and the handle does not jump.
    _grip = onHandle && fraction ? NormalizedValue() - *fraction : 0;
    if (!onHandle)
        OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Checked here because presses also reach a slider that is not interactable.
    if (const std::optional<float> fraction = FractionAt(event.position); fraction && IsInteractable())
        SetValue(Lerp(_minValue, _maxValue, *fraction + _grip));
}

} // namespace engine
