/*
 * Re-emits the press, release and click of its node as signals without arguments, so listeners
 * learn that something happened but not where or by which finger. It holds no state beyond the
 * signals.
 */
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

/// Turns the presses and clicks on its node into signals.
class EventTrigger : public Component, public PressHandler, public ClickHandler {
public:
    Signal<>& PointerDown() { return _onPointerDown; }
    Signal<>& PointerUp() { return _onPointerUp; }
    Signal<>& Clicked() { return _onClick; }

    void OnPointerDown(const PointerEvent&) override { _onPointerDown.Emit(); }
    void OnPointerUp(const PointerEvent&) override { _onPointerUp.Emit(); }
    // Being a click handler, it also ends the upward search for a target, so a button further up
    // gets no click.
    void OnPointerClick(const PointerEvent&) override { _onClick.Emit(); }

private:
    Signal<> _onPointerDown;
    Signal<> _onPointerUp;
    Signal<> _onClick;

    ENGINE_FIELDS(EventTrigger, Component, _onPointerDown, _onPointerUp, _onClick)
};

} // namespace engine
