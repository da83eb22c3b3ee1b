#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/input/Control.h"

namespace engine {

/// A value in a range, shown by a fill and a handle that each travel across their own parent. One that is not
/// interactable is a progress bar.
class Slider : public Control, public DragHandler {
public:
    float Value() const { return _value; }
    /// Holds the value within the range, and raises `ValueChanged` if it changed, also while hidden.
    void SetValue(float value);
    void SetValueSilently(float value);
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    Signal<float>& ValueChanged() { return _valueChanged; }

    void OnPointerDown(const PointerEvent& event) override;
    bool TakesDrag(const PointerEvent&) const override { return IsInteractable(); }
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override {}

protected:
    void OnCreate() override;

private:
    int Axis() const;
    bool IsReversed() const;
    /// Where a point of the screen lies along the track, from 0 at the least value to 1; not held within that.
    std::optional<float> FractionAt(Vec2 screenPoint) const;
    void ShowValue();

    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    /// Right, Left, Up or Down.
    FillDirection _direction = FillDirection::Right;
    /// Is stretched from the start of its parent to the value.
    Handle<Node> _fill;
    /// Keeps its size and is uncovered up to the value.
    Handle<Image> _fillImage;
    Handle<Node> _handle;
    Signal<float> _valueChanged;
    /// From the finger to the middle of the handle that it took hold of, as a fraction of the track.
    float _grip = 0;

    ENGINE_FIELDS(Slider, Control, _value, _minValue, _maxValue, _wholeNumbers, _direction, _fill, _fillImage, _handle)
};

} // namespace engine
