#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace peelbox {

/// On the zoom slider: it knows when a finger holds it, so that one which slips off it does not turn the model.
class SliderTouchHandler : public engine::Component, public engine::PressHandler {
public:
    bool IsTouchSlider() const { return _isTouchSlider; }
    void OnTouch() { _isTouchSlider = true; }
    void OnUntouch() { _isTouchSlider = false; }

    void OnPointerDown(const engine::PointerEvent&) override { OnTouch(); }
    void OnPointerUp(const engine::PointerEvent&) override { OnUntouch(); }

private:
    void OnUpdate() override;
    void OnDisable() override { OnUntouch(); }

    bool _isTouchSlider = false;

    ENGINE_FIELDS(SliderTouchHandler, Component, OnTouch, OnUntouch)
};

} // namespace peelbox
