/*
 * Copies a screen's options onto its root and tells the manager when that root is destroyed. A
 * screen that `Close` has already taken off the list is ignored there, and a manager that is
 * itself being destroyed is not called.
 */
#include "game/framework/stack/ScreenController.h"

#include "engine/assets/Registration.h"
#include "game/framework/stack/ScreenManager.h"

namespace peelbox {

ENGINE_COMPONENT(ScreenController);

void ScreenController::Init(ScreenManager& manager, Component& screen, const ScreenOptions& options) {
    _manager = &manager;
    _screen = &screen;
    _showAnimation = options.showAnimation;
    _hideAnimation = options.hideAnimation;
    _hasShield = options.hasShield;
    _shieldAlpha = options.shieldAlpha;
}

void ScreenController::OnDestroy() {
    if (_manager && !_manager->IsDestroying())
        _manager->OnScreenClosed(_screen);
}

} // namespace peelbox
