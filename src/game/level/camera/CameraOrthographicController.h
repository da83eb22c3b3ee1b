#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Camera;
class Slider;
} // namespace engine

namespace peelbox {

/// Zooms the model's camera by a slider, which a pinch moves too.
class CameraOrthographicController : public engine::Component {
public:
    engine::Camera* TargetCamera() const { return _targetCamera; }

    /// From 0 to 1.
    float GetSliderValue() const;
    void AdjustSlider(float delta);
    bool IsTouchingSlider() const;
    void UpdateOrthographicSize(float sliderValue);
    /// Glides back to the zoom that a level begins with.
    void ResetToDefault();
    void ResetSize() { ResetToDefault(); }
    /// The scale at which a thing looks as large as it does without zoom.
    float GetMulGOFollowCamera() const;

private:
    void OnStart() override;
    void OnSliderValueChanged(float value) { UpdateOrthographicSize(value); }

    engine::Handle<engine::Camera> _targetCamera;
    engine::Handle<engine::Slider> _sizeSlider;
    /// The camera's size with the slider at 0 and at 1. The first is the larger, so that sliding up zooms in.
    float _minSize = 0;
    float _maxSize = 0;
    float _defaultSize = 1;
    float _defaultSliderValue = 0.5f;
    float _tweenDuration = 0;
    engine::Ease _tweenEase = engine::Ease::OutQuad;

    ENGINE_FIELDS(CameraOrthographicController, Component, _targetCamera, _sizeSlider, _minSize, _maxSize, _defaultSize,
                  _defaultSliderValue, _tweenDuration, _tweenEase, ResetToDefault)
};

} // namespace peelbox
