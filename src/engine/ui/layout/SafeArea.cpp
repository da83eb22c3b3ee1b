/*
 * Turns the display's safe rectangle into anchors as fractions of the screen; a side that is
 * switched off stays at the parent's edge, 0 or 1.
 */
#include "engine/ui/layout/SafeArea.h"

#include "engine/assets/Registration.h"
#include "engine/device/Display.h"

namespace engine {

ENGINE_COMPONENT(SafeArea);

void SafeArea::PrepareLayout() {
    const Rect safe = GetDevices().display.SafeArea();
    const Vec2 min = safe.min / ScreenSize();
    const Vec2 max = safe.max / ScreenSize();
    GetRect().SetAnchors({{_horizontal ? min.x : 0, _bottom ? min.y : 0}, {_horizontal ? max.x : 1, _top ? max.y : 1}});
}

} // namespace engine
