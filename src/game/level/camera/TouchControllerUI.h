#pragma once

#include "engine/scene/Component.h"

namespace peelbox {

class CameraOrthographicController;
class CustomTouchController;

/// The two halves of the view of a level: how the model is turned, and how far the camera is zoomed.
class TouchControllerUI : public engine::Component {
public:
    /// Each may be null.
    CustomTouchController* TouchController() const { return _touchController; }
    CameraOrthographicController* OrthographicController() const { return _orthographicController; }

    /// Takes both back to how the level began.
    void OnUndoButtonClicked();

private:
    engine::Handle<CustomTouchController> _touchController;
    engine::Handle<CameraOrthographicController> _orthographicController;

    ENGINE_FIELDS(TouchControllerUI, Component, _touchController, _orthographicController, OnUndoButtonClicked)
};

} // namespace peelbox
