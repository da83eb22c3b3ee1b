/*
 * Confirms leaving or restarting a level and checks the player's energy before doing so. Init
 * picks which of the two confirm buttons is shown. A player who cannot afford the choice gets
 * RefillLifeController instead, and the cross leads back to the settings popup.
 */
#include "game/screens/popups/YouSureController.h"

#include "engine/assets/Registration.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameManager.h"
#include "game/screens/ScreenHelpers.h"
#include "game/screens/popups/RefillLifeController.h"
#include "game/screens/popups/SettingsController.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(YouSureController);

namespace {

constexpr int EnergyToGoHome = 1;
/// One for the level that is given up, and one to play with.
constexpr int EnergyToReplay = 2;

// A profile without an energy entry plays for free: CanAfford then says yes to everything, and the
// same answer is passed on as isLoseEnergy, so nothing is charged.
bool HasEnergyResource() {
    return UserInfo::Instance().Resources().Find(ToInt(ID::Energy)) != nullptr;
}

// With 1 energy going home passes, as 1 >= 1, but a replay needs 2 and fails unless energy is
// unlimited.
bool CanAfford(int energy) {
    UserInfo& user = UserInfo::Instance();
    return !HasEnergyResource() || user.Energy() >= energy || user.IsUnlimitedEnergy();
}

void OnClickBtnBackHome() {
    if (!CanAfford(EnergyToGoHome))
        RefillLifeController::Open(/*isInHome=*/false);
    else if (GameManager* game = GameManager::TryGetInstance())
        game->BackToHome({.endSession = true, .isLoseEnergy = HasEnergyResource()});
}

} // namespace

void YouSureController::Init(bool isReplay) {
    SetShown(_btnBackHome, !isReplay);
    SetShown(_btnReplay, isReplay);
}

// Does not check the energy itself. A caller has to do that first, as OnClickBtnReplay does.
void YouSureController::Replay(bool isLoseEnergy) {
    HideAndClose([isLoseEnergy] {
        if (GameManager* game = GameManager::TryGetInstance())
            game->ReplayLevel({.playType = EPlayType::SettingReplay, .isLoseEnergy = isLoseEnergy});
    });
}

void YouSureController::OnWake() {
    BasePopup::OnWake();
    BindClick(_btnX, this, &YouSureController::OnClickBtnX);
    BindClick(_btnBackHome, this, OnClickBtnBackHome);
    BindClick(_btnReplay, this, &YouSureController::OnClickBtnReplay);
}

void YouSureController::OnClickBtnX() {
    HideAndClose([] {
        // The settings are opened in their level form, so their exit buttons are there again.
        Core::Add<SettingsController>(SettingsController::NAME,
                                      [](SettingsController& popup) { popup.Init(/*isInHome=*/false); });
    });
}

void YouSureController::OnClickBtnReplay() {
    if (CanAfford(EnergyToReplay))
        Replay(HasEnergyResource());
    else
        RefillLifeController::Open(/*isInHome=*/false, /*isShowBySettingReplay=*/true);
}

} // namespace peelbox
