/*
 * Drops the slider's hold once the first finger is released, even when that happens away from the
 * slider.
 */
#include "game/level/camera/SliderTouchHandler.h"

#include "engine/assets/Registration.h"
#include "engine/scene/Input.h"

namespace peelbox {

ENGINE_COMPONENT(SliderTouchHandler);

void SliderTouchHandler::OnUpdate() {
    const std::span<const engine::Finger> fingers = engine::GetInput().Fingers();
    if (!fingers.empty() && fingers.front().released)
        OnUntouch();
}

} // namespace peelbox
