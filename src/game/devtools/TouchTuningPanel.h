#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class TextInput;
} // namespace engine

namespace peelbox {

class CustomTouchController;
struct TurnTuning;

/// The panel of the scene's `TouchControllerUI`: a field for each number that decides how turning and zooming feel.
/// Every edit that reads as a sensible number takes effect at once.
class TouchTuningPanel : public engine::Component {
private:
    using Field = engine::Handle<engine::TextInput>;

    void OnStart() override;
    /// Shows or hides the panel's body.
    void ChangeState();

    /// Shows `value`, and hands `store` each edit. Without a `label` nothing is logged.
    template <class Number, class Store>
    void Bind(const Field& field, const char* label, Number value, Store store);
    template <class Number>
    void BindTuning(const Field& field, const char* label, Number TurnTuning::* member);

    Field _rotationSpeedInput;
    Field _smoothSpeedInput;
    Field _referenceDPIInput;
    Field _zoomSpeedInput;
    Field _startInertiaInput;
    Field _endInertiaInput;
    Field _swipeAccelerationInput;
    Field _directionSegmentsInput;
    Field _directionSmoothingInput;
    Field _maxSpeedInput;
    Field _handleClickSizeInput;
    Field _raysPerAxisInput;
    engine::Handle<engine::Button> _undoBtn;
    engine::Handle<engine::Node> _content;

    engine::Handle<CustomTouchController> _touchController;

    ENGINE_FIELDS(TouchTuningPanel, Component, _rotationSpeedInput, _smoothSpeedInput, _referenceDPIInput,
                  _zoomSpeedInput, _startInertiaInput, _endInertiaInput, _swipeAccelerationInput,
                  _directionSegmentsInput, _directionSmoothingInput, _maxSpeedInput, _handleClickSizeInput,
                  _raysPerAxisInput, _undoBtn, _content, ChangeState)
};

} // namespace peelbox
