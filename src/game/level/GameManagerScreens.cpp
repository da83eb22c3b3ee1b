/*
 * Opens the popups that follow a level's end or offer a revive. The win and revive popups are
 * added through Core with an initializer that fills them, while a loss changes the host state
 * first and then opens its popup directly.
 */
#include "game/framework/Core.h"
#include "game/level/GameManager.h"
#include "game/level/touch/CustomTouchController.h"
#include "game/level/touch/ModelPartHighlighter.h"
#include "game/screens/popups/LoseController.h"
#include "game/screens/popups/ReviveController.h"
#include "game/screens/popups/WinController.h"
#include "game/services/Constant.h"

namespace peelbox {

void GameManager::OpenWinPopupOrFallback(int level) {
    Core::Add<WinController>(WinController::NAME, [level](WinController& popup) { popup.Init(level); });
}

void GameManager::OpenRevivePopup() {
    const auto init = [this](ReviveController& popup) {
        popup.Init(GetTrayProgress());
        // Ends the held press two frames after the popup is filled, rather than within the
        // initializer itself.
        StartDelayAction(Frames{2}, [this] { EndHeldPress(); });
    };
    Core::Add<ReviveController>(ReviveController::NAME, Guarded(init));
}

void GameManager::EndHeldPress() const {
    // Without a controller or a highlighter there is no press to end.
    if (const CustomTouchController* touch = GetCustomTouchController(); touch && touch->PartHighlighter())
        touch->PartHighlighter()->OnTouchUp();
}

void GameManager::ShowLosePopup() {
    Constant::Instance().ChangeState(HostState::LoseShown);
    LoseController::Open(GetTrayProgress());
}

} // namespace peelbox
