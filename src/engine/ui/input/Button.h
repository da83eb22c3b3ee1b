#pragma once

#include "engine/ui/input/Control.h"

namespace engine {

/// Is clicked through any graphic on its node or below that receives touches.
class Button : public Control, public ClickHandler {
public:
    Signal<>& Clicked() { return _onClick; }

    /// Raises `Clicked` if the button is enabled and interactable.
    void OnPointerClick(const PointerEvent& event) override;

private:
    Signal<> _onClick;

    ENGINE_FIELDS(Button, Control, _onClick)
};

} // namespace engine
