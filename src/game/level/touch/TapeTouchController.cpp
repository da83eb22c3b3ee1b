/*
 * Follows one finger from press to release and settles the choice held by the `TapeManager` on the
 * same node. An accepted press records the finger and starts a timer. Lifting that finger commits
 * the choice, while a fast frame of movement, the timer running out or the component being
 * disabled cancels it. `_activeFingerId` ties the handlers together: while it is empty no press is
 * being watched, and moves and lifts are ignored.
 */
#include "game/level/touch/TapeTouchController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Input.h"
#include "game/level/touch/TouchGate.h"
#include "game/tape/TapeManager.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(TapeTouchController);

namespace {

/// In one frame, not since the press: a slow drag both turns the model and peels.
constexpr float MostPixelsOfATap = 12;
// The limit is tested only between these steps, so it is rounded up to one: a limit of 0.25 ends
// after 0.3 seconds.
constexpr float HoldStepSeconds = 0.1f;

} // namespace

void TapeTouchController::OnEnable() {
    GetInput().FingerDown().Connect(this, &TapeTouchController::HandleFingerDown);
    GetInput().FingerUpdate().Connect(this, &TapeTouchController::HandleFingerUpdate);
    GetInput().FingerUp().Connect(this, &TapeTouchController::HandleFingerUp);
}

void TapeTouchController::OnDisable() {
    GetInput().FingerDown().Disconnect(this);
    GetInput().FingerUpdate().Disconnect(this);
    GetInput().FingerUp().Disconnect(this);
    CancelAndReset();
}

bool TapeTouchController::IsInputBlocked() {
    return !IsTouchOpen();
}

void TapeTouchController::HandleFingerDown(const Finger& finger) {
    // Further fingers are ignored while one is watched, and a press that lands on the UI starts no
    // watch.
    if (_activeFingerId || finger.overUi)
        return;
    // A choice that no finger is watched for would be committed by the next tap, wherever that lands.
    if (IsInputBlocked()) {
        CancelAndReset();
        return;
    }
    _activeFingerId = finger.index;
    StartTimeCount();
}

void TapeTouchController::HandleFingerUpdate(const Finger& finger) {
    if (_activeFingerId == finger.index && !finger.overUi && !IsInputBlocked() &&
        glm::length(finger.delta) > MostPixelsOfATap)
        CancelAndReset();
}

void TapeTouchController::HandleFingerUp(const Finger& finger) {
    if (_activeFingerId != finger.index)
        return;
    // The watch ends before the commit, so the timer cannot cancel a choice that has been made.
    StopWatching();
    if (auto* manager = GetNode().Get<TapeManager>())
        manager->ChoosedTape();
}

void TapeTouchController::StartTimeCount() {
    StopTimeCount();
    _holdTimer = StartRoutine(TimeCountCorou());
}

void TapeTouchController::StopTimeCount() {
    _holdTimer.Stop();
}

Routine TapeTouchController::TimeCountCorou() {
    // The limit is read again at each step, so a change to it also affects a hold under way. The
    // default of 2 gives 20 waits; 0 or less gives none.
    for (int steps = 0; static_cast<float>(steps) * HoldStepSeconds < _timeValue; ++steps)
        co_await RealSeconds(HoldStepSeconds);
    CancelAndReset();
}

void TapeTouchController::StopWatching() {
    StopTimeCount();
    _activeFingerId.reset();
}

void TapeTouchController::CancelAndReset() {
    StopWatching();
    if (auto* manager = GetNode().Get<TapeManager>())
        manager->CancelChoosingTape();
}

void TapeTouchController::OnTimeChanged(std::string_view text) {
    if (const std::optional<float> seconds = ParseFloat(text)) {
        _timeValue = *seconds;
        LogInfo("TapeTouchController timeValue: {}", _timeValue);
    }
}

} // namespace peelbox
