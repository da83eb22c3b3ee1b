#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace peelbox {

/// A bare win panel, which only tells where it was pressed.
class PopUpWin : public engine::Component {
public:
    /// With the position of the pressed button, from any panel.
    static engine::Signal<const engine::Vec3&>& OnPublish();

private:
    void OnWake() override;

    engine::Handle<engine::Button> _buttonContinue;
    engine::Handle<engine::Button> _buttonAds;

    ENGINE_FIELDS(PopUpWin, Component, _buttonContinue, _buttonAds)
};

} // namespace peelbox
