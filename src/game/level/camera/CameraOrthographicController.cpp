/*
 * Ties an orthographic camera's size to a slider. The slider is the source of the zoom: its change
 * signal leads to UpdateOrthographicSize, and AdjustSlider moves the slider rather than the
 * camera. Resetting glides both back, and GetMulGOFollowCamera tells others how far the present
 * size is from the default.
 */
#include "game/level/camera/CameraOrthographicController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/input/Slider.h"
#include "game/level/camera/SliderTouchHandler.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CameraOrthographicController);

void CameraOrthographicController::OnStart() {
    if (!_targetCamera)
        return LogError("Target camera is not assigned!");
    if (!_sizeSlider)
        return LogError("Size slider is not assigned!");
    if (!_targetCamera->IsOrthographic()) {
        LogWarning("Camera is not in orthographic mode. Enabling orthographic mode.");
        _targetCamera->SetOrthographic(true);
    }
    _sizeSlider->SetRange(0, 1);
    // The value is set before the handler is connected, so the starting size comes from the
    // explicit call below.
    _sizeSlider->SetValue(_defaultSliderValue);
    _sizeSlider->ValueChanged().Connect(this, &CameraOrthographicController::OnSliderValueChanged);
    UpdateOrthographicSize(_defaultSliderValue);
}

float CameraOrthographicController::GetSliderValue() const {
    return _sizeSlider ? _sizeSlider->Value() : _defaultSliderValue;
}

void CameraOrthographicController::AdjustSlider(float delta) {
    if (_sizeSlider)
        _sizeSlider->SetValue(Clamp01(_sizeSlider->Value() + delta));
}

bool CameraOrthographicController::IsTouchingSlider() const {
    const auto* handler = _sizeSlider ? _sizeSlider->GetNode().Get<SliderTouchHandler>() : nullptr;
    return handler && handler->IsTouchSlider();
}

void CameraOrthographicController::UpdateOrthographicSize(float sliderValue) {
    if (!_targetCamera)
        return;
    // With sizes of 8 at slider 0 and 4 at slider 1, a slider at 0.5 gives 6.
    _targetCamera->SetOrthographicSize(Lerp(_minSize, _maxSize, sliderValue));
    LogInfo("Slider: {:.2f}, Size: {:.2f}", sliderValue, _targetCamera->OrthographicSize());
}

void CameraOrthographicController::ResetToDefault() {
    if (_sizeSlider)
        TweenSliderValue(this, *_sizeSlider, _defaultSliderValue, _tweenDuration).SetEase(_tweenEase);
    if (_targetCamera) {
        // The size glides to its own default, which is not derived from the slider's. The two
        // settings must describe the same zoom for slider and camera to agree afterwards.
        TweenValue(this, _targetCamera->OrthographicSize(), _defaultSize, _tweenDuration, [this](float size) {
            // Checked again on each step, as the camera may be gone before the glide ends.
            if (_targetCamera)
                _targetCamera->SetOrthographicSize(size);
        }).SetEase(_tweenEase);
    }
    LogInfo("Resetting to default - Size: {:.2f}, Slider: {:.2f}", _defaultSize, _defaultSliderValue);
}

float CameraOrthographicController::GetMulGOFollowCamera() const {
    // A size of 6 against a default of 4 gives 1.5. The default size must not be 0, as it is the
    // divisor.
    return _targetCamera ? _targetCamera->OrthographicSize() / _defaultSize : 1;
}

} // namespace peelbox
