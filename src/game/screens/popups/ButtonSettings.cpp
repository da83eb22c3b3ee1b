/*
 * Opens the settings popup on a press, and enables or disables the button as two bus events ask.
 * Both events go through LockButton, and the gray-state one also updates the look of the button's
 * graphics.
 */
#include "game/screens/popups/ButtonSettings.h"

#include "engine/assets/Registration.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/popups/SettingsController.h"
#include "game/services/Constant.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(ButtonSettings);

void ButtonSettings::LockButton(bool isLock, bool isGray) {
    if (!_btn)
        return;
    _btn->SetEnabled(!isLock);
    // The gray follows isLock, so an unlock with isGray clears it, while an unlock without isGray
    // leaves an earlier gray in place.
    if (isGray)
        _btn->GetNode().ForEachInChildren<Graphic>(
            Inactive::Include, [&](Graphic& part) { part.SetGray(isLock && DataManager::UiGray()); });
}

void ButtonSettings::OnWake() {
    BindClick(_btn, this, &ButtonSettings::OnClickBtnSettings);
    Bus().Subscribe<EvLockUiInBoosterTutorial>(this, [this](const auto& event) { LockButton(event.isLock); });
    Bus().Subscribe<EvLockBoosterByGrayState>(this,
                                              [this](const auto& event) { LockButton(event.isLock, /*isGray=*/true); });
}

void ButtonSettings::OnEnable() {
    if (!_isInHome && UserLevelInfo::Instance().Level() == 1)
        GetNode().SetActive(false);
}

void ButtonSettings::OnClickBtnSettings() const {
    // The state changes inside the callback, after Init, so it does not run ahead of the popup.
    Core::Add<SettingsController>(SettingsController::NAME, [isInHome = _isInHome](SettingsController& popup) {
        popup.Init(isInHome);
        Constant::Instance().ChangeState(HostState::PopupOpened);
    });
}

} // namespace peelbox
