/*
 * Connects text fields to the numbers of a touch controller. On start the panel finds the
 * controller through the scene's view, fills each field with the current number and listens for
 * edits. An edit is parsed to the field's number type and handed to a store, which is either a
 * setter of the controller or a function that changes one member of its TurnTuning. Without a view
 * or a controller the number fields stay unbound.
 */
#include "game/devtools/TouchTuningPanel.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/input/TextInput.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/camera/TouchControllerUI.h"
#include "game/level/touch/CustomTouchController.h"

namespace peelbox {

ENGINE_COMPONENT(TouchTuningPanel);

namespace {

/// A tap casts the square of this.
constexpr int MaxRaysPerAxis = 32;

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    if constexpr (std::same_as<Number, int>)
        return engine::ParseInt(text);
    else
        return engine::ParseFloat(text);
}

std::string FieldText(int value) {
    return std::to_string(value);
}

// Rounds for display, so 0.125 appears with two decimals while the controller keeps its exact
// value until someone edits the field.
std::string FieldText(float value) {
    return fmt::format("{:.2f}", value);
}

template <class Number>
void Retune(CustomTouchController& touch, Number TurnTuning::* member, Number value) {
    // The controller takes its tuning as a whole, so this changes one member of a copy and hands
    // back the others as they were.
    TurnTuning tuning = touch.Tuning();
    tuning.*member = value;
    touch.SetTuning(tuning);
}

} // namespace

template <class Number, class Store>
void TouchTuningPanel::Bind(const Field& field, const char* label, Number value, Store store) {
    if (!field)
        return;
    // Filled before the listener is connected, so showing a rounded number cannot write it back to
    // the controller.
    field->SetText(FieldText(value));
    // The listener keeps the bare `label` pointer, so a label must live as long as the panel;
    // string literals do.
    field->Changed().Connect(this, [this, label, store](const std::string& text) {
        const std::optional<Number> typed = Parse<Number>(text);
        // Text that is no number leaves the last good value in force. The controller is tested
        // again because it may be gone by the time of an edit.
        if (!typed || !_touchController)
            return;
        // std::invoke lets a store be a member function such as SetZoomSpeed or a lambda that
        // takes the controller.
        std::invoke(store, *_touchController, *typed);
        if (label)
            engine::LogInfo("{}: {}", label, *typed);
    });
}

template <class Number>
void TouchTuningPanel::BindTuning(const Field& field, const char* label, Number TurnTuning::* member) {
    // Reads the controller without a test, so call it only after OnStart has found one.
    Bind(field, label, _touchController->Tuning().*member,
         [member](CustomTouchController& touch, Number value) { Retune(touch, member, value); });
}

void TouchTuningPanel::OnStart() {
    auto* view = engine::FindInScene<TouchControllerUI>();
    if (!view)
        return;
    // Bound before the controller is looked up, so undo works even when the view has none.
    BindClick(_undoBtn, view, &TouchControllerUI::OnUndoButtonClicked);
    _touchController = view->TouchController();
    if (!_touchController)
        return;

    using Touch = CustomTouchController;
    const Touch& touch = *_touchController;
    BindTuning(_rotationSpeedInput, "RotationSpeed", &TurnTuning::rotationSpeed);
    Bind(_smoothSpeedInput, "SmoothSpeed", touch.SmoothSpeed(), &Touch::SetSmoothSpeed);
    Bind(_referenceDPIInput, "ReferenceDPI", touch.ReferenceDPI(), &Touch::SetReferenceDPI);
    Bind(_zoomSpeedInput, "ZoomSpeed", touch.ZoomSpeed(), &Touch::SetZoomSpeed);
    BindTuning(_startInertiaInput, "StartInertia", &TurnTuning::startInertia);
    BindTuning(_endInertiaInput, "EndInertia", &TurnTuning::endInertia);
    BindTuning(_swipeAccelerationInput, "SwipeAcceleration", &TurnTuning::swipeAcceleration);
    BindTuning(_directionSegmentsInput, "DirectionSegments", &TurnTuning::directionSegments);
    // Has no label because the store does its own logging, with the value read back from the
    // controller after the change.
    Bind(_directionSmoothingInput, nullptr, touch.Tuning().directionSmoothing, [](Touch& tuned, float value) {
        Retune(tuned, &TurnTuning::directionSmoothing, value);
        engine::LogInfo("DirectionSmoothing: {}", tuned.Tuning().directionSmoothing);
    });
    BindTuning(_maxSpeedInput, "MaxSpeed", &TurnTuning::maxSpeedValue);
    Bind(_handleClickSizeInput, nullptr, touch.HandleClickSize(), &Touch::SetHandleClickSize);
    Bind(_raysPerAxisInput, nullptr, touch.RaysPerAxis(), [](Touch& tuned, int count) {
        // A count of 32 means 1024 rays for a tap. A larger one is dropped, not cut down to 32, so
        // the controller keeps its former count while the field shows the typed one.
        if (count <= MaxRaysPerAxis)
            tuned.SetRaysPerAxis(count);
    });
}

void TouchTuningPanel::ChangeState() {
    _content->SetActive(!_content->IsActive());
}

} // namespace peelbox
