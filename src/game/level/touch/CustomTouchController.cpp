/*
 * Turns the model with one finger and zooms the camera with two. Finger events move
 * `_targetRotation` or the zoom slider, while OnUpdate adds momentum, eases the model toward that
 * target and derives the gesture mode from the fingers that are down. A mode is thus set in one
 * update and acted on by the finger events after it. Nothing responds until Init has found a
 * rotation target, and the touch gate must be open as well.
 */
#include "game/level/touch/CustomTouchController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/device/Display.h"
#include "engine/scene/Input.h"
#include "game/level/camera/CameraOrthographicController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/level/touch/TouchGate.h"
#include "game/screens/tutorial/TutGamePlayView.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(CustomTouchController);

namespace {

/// The reference density of a screen is this times its height over its width.
constexpr float SquareScreenDPI = 125;
constexpr float FallbackDPI = 160;
constexpr float ZoomPerPixel = 0.001f;
constexpr float ArrivedWithinDegrees = 0.5f;

/// The first two fingers that are down and not over the interface.
struct ValidFingers {
    const Finger* first = nullptr;
    const Finger* second = nullptr;
};

// The pointers lead into the input's own fingers, so they are fetched anew for each use and not
// kept.
ValidFingers GetValidFingers() {
    ValidFingers valid;
    for (const Finger& finger : GetInput().Fingers()) {
        if (!finger.overUi && !finger.released && !valid.second)
            (valid.first ? valid.second : valid.first) = &finger;
    }
    return valid;
}

const Finger* GetFirstValidFinger() {
    return GetValidFingers().first;
}

float GetPinchDistance() {
    const auto [first, second] = GetValidFingers();
    // 0 stands for "no pinch", and UpdateZoom reads it that way.
    return first && second ? glm::distance(first->position, second->position) : 0;
}

} // namespace

void CustomTouchController::OnEnable() {
    if (GetNode().ChildCount() > 0)
        GetNode().Child(0).SetLocalScale(1);
    GetInput().FingerDown().Connect(this, &CustomTouchController::HandleFingerDown);
    GetInput().FingerUpdate().Connect(this, &CustomTouchController::HandleFingerUpdate);
}

void CustomTouchController::OnDisable() {
    GetInput().FingerDown().Disconnect(this);
    GetInput().FingerUpdate().Disconnect(this);
}

void CustomTouchController::SetRotationTarget(Node* target) {
    _rotationTarget = target;
    // The pose at this moment is the one ResetRotation returns to. A null target leaves the stored
    // rotations as they were.
    if (target)
        _initialRotation = _targetRotation = target->LocalRotation();
}

Node* CustomTouchController::GetRotationTarget() {
    if (!_rotationTarget && GetNode().ChildCount() > 0)
        _rotationTarget = &GetNode().Child(0);
    return _rotationTarget;
}

void CustomTouchController::Init() {
    if (!GetRotationTarget())
        return;
    // GetRotationTarget may have fallen back on the first child, which records no pose; setting
    // the target again does.
    SetRotationTarget(_rotationTarget);
    // The reference density has to be worked out before the scale that is derived from it.
    MultiScreenUI();
    CalculateDPIScale();
    SetTuning(_tuning);
    LogInfo("Multi-touch enabled: True");
    _isReady = true;
}

void CustomTouchController::SetTuning(TurnTuning tuning) {
    for (float* value : {&tuning.maxSpeedValue, &tuning.startInertia, &tuning.endInertia, &tuning.swipeAcceleration})
        *value = std::max(*value, 0.0f);
    tuning.directionSegments = std::max(tuning.directionSegments, 0);
    tuning.directionSmoothing = Clamp01(tuning.directionSmoothing);
    _tuning = tuning;
}

void CustomTouchController::SetReferenceDPI(float dpi) {
    // Holds until the next Init, which works the reference out again.
    _referenceDPI = dpi;
    CalculateDPIScale();
}

void CustomTouchController::CalculateDPIScale() {
    _dpiScale = 1;
    if (!_normalizeDPI)
        return;
    const float reported = GetDevices().display.Density();
    const float density = reported > 0 ? reported : FallbackDPI;
    // A reference of 250 on a screen of density 500 gives 0.5, so a pinch of the same physical
    // length zooms alike on both.
    _dpiScale = _referenceDPI / density;
    LogInfo("Screen DPI: {}, DPI Scale: {}", density, _dpiScale);
}

void CustomTouchController::MultiScreenUI() {
    _uiSize = FitUiSize(ScreenSize());
    // A layout twice as tall as it is wide gives 2 * 125 = 250.
    _referenceDPI = _uiSize.y / _uiSize.x * SquareScreenDPI;
}

void CustomTouchController::ResetRotation() {
    // Only the target jumps back; FollowTarget turns the model there over the next frames, at the
    // undo speed.
    _targetRotation = _initialRotation;
    _isUndoing = true;
    // Momentum has to go too: it merely pauses during an undo, and would afterwards push the model
    // away again.
    EndGesture();
    EndHighlight();
    LogInfo("Reset to None mode");
}

void CustomTouchController::SetRotateAndZoomLocked(bool isLocked) {
    _isLockRotateAndZoom = isLocked;
    // With the mode back at None, fingers still down when the lock is lifted begin a new gesture.
    if (isLocked)
        EndGesture();
}

bool CustomTouchController::IsAtRest() const {
    return !_momentum.IsRunning() &&
           (!_rotationTarget || AngleBetween(_rotationTarget->LocalRotation(), _targetRotation) < ArrivedWithinDegrees);
}

void CustomTouchController::EndGesture() {
    _currentMode = GestureMode::None;
    _momentum = {};
    _swipe = {};
}

void CustomTouchController::EndHighlight() const {
    if (_partHighlighter)
        _partHighlighter->OnTouchUp();
}

bool CustomTouchController::IsListening() const {
    return _isReady && IsTouchOpen();
}

bool CustomTouchController::CanSteer() const {
    // UpdateZoom uses the controller without a check of its own and relies on this one.
    return _orthographicController && !_orthographicController->IsTouchingSlider();
}

void CustomTouchController::OnUpdate() {
    if (!IsListening())
        return;
    if (_isLockRotateAndZoom) {
        EndHoldLessonPress();
    } else if (Node* target = CanSteer() ? GetRotationTarget() : nullptr) {
        // Momentum moves the target first, so the model follows it in the same frame.
        UpdateMomentum();
        FollowTarget(*target);
        UpdateGestureMode();
    }
}

/// While the lock is on no mode changes, so nothing else would end that lesson's highlight.
void CustomTouchController::EndHoldLessonPress() const {
    const std::span<const Finger> fingers = GetInput().Fingers();
    const TutGamePlayView* tutorial = TutGamePlayView::TryGetInstance();
    if (!fingers.empty() && fingers.front().released && tutorial && tutorial->Index() == TutorialStep::HoldDone)
        EndHighlight();
}

void CustomTouchController::UpdateMomentum() {
    if (_momentum.IsRunning() && !_isUndoing)
        ApplyScreenSpaceRotation(_momentum.Advance(_tuning.endInertia, Time().delta));
}

void CustomTouchController::FollowTarget(Node& target) {
    const float speed = _isUndoing ? _undoSpeed : _smoothSpeed;
    // At speed 10 and a frame of 0.02 seconds the model covers 0.2 of the angle that remains, so
    // it slows as it arrives.
    const Quat rotation = Slerp(target.LocalRotation(), _targetRotation, speed * Time().delta);
    // Setting a pose makes every part and tape work its own out again, which a model at rest is spared.
    if (LengthSquared(rotation - target.LocalRotation()) > 1e-12f)
        target.SetLocalRotation(rotation);
    if (AngleBetween(rotation, _targetRotation) < ArrivedWithinDegrees)
        _isUndoing = false;
}

void CustomTouchController::UpdateGestureMode() {
    using enum GestureMode;
    const ValidFingers fingers = GetValidFingers();
    const GestureMode mode = fingers.second ? Zooming : fingers.first ? Rotating : None;
    // `_currentMode` already holds the new mode when the handler runs.
    if (mode != _currentMode)
        OnGestureModeChanged(std::exchange(_currentMode, mode), mode);
}

void CustomTouchController::OnGestureModeChanged(GestureMode oldMode, GestureMode newMode) {
    using enum GestureMode;
    LogInfo("Gesture mode changed: {} -> {}", EnumName(oldMode), EnumName(newMode));
    // A second finger landing also ends the rotation, so the model can go on turning by momentum
    // during a pinch.
    if (oldMode == Rotating)
        ActivateMomentumIfNeeded();

    // Measured at the change of mode, so that the first zoom step starts from here and does not
    // jump.
    _lastPinchDistance = GetPinchDistance();
    if (newMode == Rotating) {
        // Never null here: the mode is Rotating because this same update found a first finger.
        BeginDrag(*GetFirstValidFinger());
        return;
    }
    EndHighlight();
    if (newMode == Zooming)
        LogInfo("Pinch distance: {}", _lastPinchDistance);
    else
        LogInfo("Reset to None mode");
}

/// The finger catches the model where it is.
void CustomTouchController::BeginDrag(const Finger& finger) {
    // Any turn the model had yet to catch up with is dropped.
    _targetRotation = _rotationTarget->LocalRotation();
    _rotationStartTime = Time().now;
    _swipe = {};
    _momentum = {};
    LogInfo("Touch position: ({:.2f}, {:.2f})", finger.position.x, finger.position.y);
}

void CustomTouchController::ActivateMomentumIfNeeded() {
    if (_tuning.endInertia <= 0 || Time().delta <= 0)
        return;
    // The turn of one frame becomes a speed: 3 degrees in 0.02 seconds are 150 a second. The check
    // above keeps the divisor from being 0.
    _momentum = Momentum(_swipe.SmoothedTurn() / Time().delta);
    if (const Vec2 velocity = _momentum.Velocity(); _momentum.IsRunning()) {
        LogInfo("Momentum activated: velocity=({:.2f}, {:.2f}), magnitude={}", velocity.x, velocity.y,
                glm::length(velocity));
    }
}

void CustomTouchController::HandleFingerDown(const Finger& finger) {
    // A second finger makes it a pinch, which highlights no part.
    if (!IsListening() || finger.overUi || GetValidFingers().second || !_partHighlighter)
        return;
    _partHighlighter->OnTouchDown(finger.position);
    LogInfo("Touch down: ({:.2f}, {:.2f})", finger.position.x, finger.position.y);
}

void CustomTouchController::HandleFingerUpdate(const Finger& finger) {
    if (!IsListening() || !CanSteer() || finger.overUi)
        return;
    if (_partHighlighter)
        _partHighlighter->OnTouchMove(finger.position);
    if (_currentMode == GestureMode::Rotating)
        UpdateRotation(finger);
    else if (_currentMode == GestureMode::Zooming)
        UpdateZoom();
}

void CustomTouchController::UpdateRotation(const Finger& finger) {
    // Every moving finger comes through here, but one alone may turn the model. A second finger
    // can arrive before OnUpdate has changed the mode.
    if (const Finger* driver = GetFirstValidFinger(); !driver || driver->index != finger.index)
        return;
    // Pixels become units of the reference layout: on a screen twice its width, 20 pixels across
    // count as 10.
    const Vec2 drag = finger.delta * ReferenceUiSize / ScreenSize();
    const Vec2 turn = _swipe.Turn(_tuning, drag, static_cast<float>(Time().now - _rotationStartTime), Time().delta);
    // A drag takes over from an undo in progress, which returns the model to its normal following
    // speed.
    _isUndoing = false;
    ApplyScreenSpaceRotation(turn);
    if (TutGamePlayView* tutorial = TutGamePlayView::TryGetInstance())
        tutorial->NotifyRotationGesture(turn);
}

void CustomTouchController::UpdateZoom() {
    // A finger may have lifted since the last update while the mode still says Zooming.
    if (!GetValidFingers().second)
        return;
    const float distance = GetPinchDistance();
    const float last = std::exchange(_lastPinchDistance, distance);
    // There is nothing to compare with yet, but the new distance is already stored for the next
    // event.
    if (last <= 0)
        return;
    // Fingers moving from 200 to 260 pixels apart at a scale of 0.5 give 30, and at zoom speed 1
    // an adjustment of 0.03.
    const float delta = (distance - last) * _dpiScale;
    const float adjustment = delta * _zoomSpeed * ZoomPerPixel;
    _orthographicController->AdjustSlider(adjustment);
    LogInfo("Zoom delta: {}, adjustment: {}, distance: {}, last: {}", delta, adjustment, distance, last);
}

/// About the axes of the target's parent, so that a drag means the same however the model stands.
void CustomTouchController::ApplyScreenSpaceRotation(Vec2 degrees) {
    // Normalizing keeps rounding errors from building up, since each product feeds the next.
    _targetRotation = glm::normalize(FromEuler({degrees, 0}) * _targetRotation);
}

} // namespace peelbox
