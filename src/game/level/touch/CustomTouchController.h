#pragma once

#include "game/framework/Singleton.h"
#include "game/level/ScreenFit.h"
#include "game/level/touch/Turning.h"

namespace engine {
struct Finger;
}

namespace peelbox {

class CameraOrthographicController;
class ModelPartHighlighter;

enum class GestureMode { None, Rotating, Zooming };
ENGINE_ENUM(GestureMode, None, Rotating, Zooming)

/// On the level container: one finger turns the model, two zoom the camera, and a finger over the interface counts for
/// nothing. It also passes presses on to the highlighter. Reach it through `TryGetInstance`.
class CustomTouchController : public Singleton<CustomTouchController> {
public:
    /// May be null.
    ModelPartHighlighter* PartHighlighter() const { return _partHighlighter; }

    /// The target's present rotation becomes the one that `ResetRotation` returns to.
    void SetRotationTarget(engine::Node* target);
    /// The first child, unless one was set.
    engine::Node* GetRotationTarget();
    /// For each new model; nothing responds before the first call.
    void Init();
    void ResetRotation();
    /// Where the model is heading, and whether it has come to rest there.
    const engine::Quat& TargetRotation() const { return _targetRotation; }
    bool IsAtRest() const;

    /// The tutorial's locks.
    bool IsLockRotateAndZoom() const { return _isLockRotateAndZoom; }
    void SetRotateAndZoomLocked(bool isLocked);
    bool IsLockHighLight() const { return _isLockHighLight; }
    void SetLockHighLight(bool isLocked) { _isLockHighLight = isLocked; }

    /// A tap is a square of rays this many pixels wide; a long press may also stray this far.
    float HandleClickSize() const { return _handleClickSize; }
    void SetHandleClickSize(float pixels) { _handleClickSize = pixels; }
    int RaysPerAxis() const { return _raysPerAxis; }
    void SetRaysPerAxis(int count) { _raysPerAxis = count; }

    const TurnTuning& Tuning() const { return _tuning; }
    /// Raises what is negative, but for the speed, to 0, and holds the smoothing within 0..1.
    void SetTuning(TurnTuning tuning);
    float SmoothSpeed() const { return _smoothSpeed; }
    void SetSmoothSpeed(float perSecond) { _smoothSpeed = perSecond; }
    float ZoomSpeed() const { return _zoomSpeed; }
    void SetZoomSpeed(float speed) { _zoomSpeed = speed; }
    /// `Init` works it out anew from the screen's shape.
    float ReferenceDPI() const { return _referenceDPI; }
    void SetReferenceDPI(float dpi);
    void CalculateDPIScale();

    /// Fits the interface's size to the screen, and takes the reference density from its shape.
    void MultiScreenUI();
    float UIWidth() const { return _uiSize.x; }
    void SetUIWidth(float width) { _uiSize.x = width; }
    float UIHeight() const { return _uiSize.y; }
    void SetUIHeight(float height) { _uiSize.y = height; }
    /// How much taller than 9:16 that size is; at least 1.
    float GetMulScale() const { return Tallness(_uiSize); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsListening() const;
    bool CanSteer() const;
    void EndHoldLessonPress() const;
    void FollowTarget(engine::Node& target);
    void UpdateMomentum();
    void UpdateGestureMode();
    void OnGestureModeChanged(GestureMode oldMode, GestureMode newMode);
    void BeginDrag(const engine::Finger& finger);
    void ActivateMomentumIfNeeded();
    void EndGesture();
    void EndHighlight() const;

    void HandleFingerDown(const engine::Finger& finger);
    void HandleFingerUpdate(const engine::Finger& finger);
    void UpdateRotation(const engine::Finger& finger);
    void UpdateZoom();
    void ApplyScreenSpaceRotation(engine::Vec2 degrees);

    engine::Handle<CameraOrthographicController> _orthographicController;
    engine::Handle<ModelPartHighlighter> _partHighlighter;
    engine::Handle<engine::Node> _rotationTarget;
    TurnTuning _tuning;
    /// The share of the way to its target rotation that the model goes in a second, and the same during a reset.
    float _smoothSpeed = 0;
    float _undoSpeed = 0;
    /// Thousandths of the zoom's range for each pixel of a pinch.
    float _zoomSpeed = 0;
    /// Makes a pinch count by its length on the glass, rather than in pixels.
    bool _normalizeDPI = false;
    float _referenceDPI = 0;
    float _handleClickSize = 24;
    int _raysPerAxis = 3;

    engine::Quat _initialRotation;
    engine::Quat _targetRotation;
    GestureMode _currentMode = GestureMode::None;
    Swipe _swipe;
    Momentum _momentum;
    double _rotationStartTime = 0;
    float _lastPinchDistance = 0;
    float _dpiScale = 1;
    engine::Vec2 _uiSize = ReferenceUiSize;
    bool _isReady = false;
    bool _isUndoing = false;
    bool _isLockRotateAndZoom = false;
    bool _isLockHighLight = false;

    ENGINE_FIELDS(CustomTouchController, Singleton<CustomTouchController>, _orthographicController, _partHighlighter,
                  _rotationTarget, _tuning, _smoothSpeed, _undoSpeed, _zoomSpeed, _normalizeDPI, _referenceDPI,
                  _handleClickSize, _raysPerAxis)
};

} // namespace peelbox
