#pragma once

#include "engine/core/Color.h"

namespace engine {
class ClipPlayer;
}

namespace peelbox {

/// Takes every skin of a popup's animated booster to `color`, in real time. A null picture is skipped.
void FadeBoosterPicture(engine::ClipPlayer* picture, const engine::Color& color, float seconds = 0);

} // namespace peelbox
