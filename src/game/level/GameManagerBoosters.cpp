/*
 * Applies the boosters a player uses during a level and opens the purchase popup for the hammer.
 * Each use first asks TraysReadyForBooster for the tray system, which comes back null when the
 * moment is wrong, and the request is then dropped in silence. A use that goes through ends in
 * CountBoosterUse.
 */
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "game/trays/boosters/BuyBoosterController.h"

namespace peelbox {

using namespace engine;

// Null stands for "not now": the game is not in its playing state, a booster animation is still
// running, or the tray system does not accept UI input.
ColorTraySystem* GameManager::TraysReadyForBooster() {
    const GameStateManager* states = ResolveGameStateManager();
    if (!states || !states->CheckIsInPlayingState())
        return nullptr;
    ColorTraySystem* trays = GetColorTraySystem();
    return trays && !trays->IsPlayingBoosterAnim() && trays->CanUseUI() ? trays : nullptr;
}

// The callback runs even when there is no level state; only the count is skipped then.
void GameManager::CountBoosterUse(const Action& actionOnUseCompleted) {
    if (actionOnUseCompleted)
        actionOnUseCompleted();
    if (_levelState)
        _levelState->AddBoosterUsed();
}

void GameManager::UseBoosterHammer(const Action& actionOnUseCompleted) {
    ColorTraySystem* trays = TraysReadyForBooster();
    if (!trays)
        return;
    if (!trays->CanUseBoosterHammer()) {
        ShowToast("槽位已满");
        return;
    }
    trays->UseBoosterHammer();
    CountBoosterUse(actionOnUseCompleted);
}

void GameManager::UseBoosterBroom(const Action& actionOnUseCompleted, const Action& actionOnCantUseCompleted) {
    ColorTraySystem* trays = TraysReadyForBooster();
    if (!trays)
        return;
    if (!trays->CanUseBoosterBroom()) {
        if (actionOnCantUseCompleted)
            actionOnCantUseCompleted();
        ShowToast("没有可清除的胶带");
        return;
    }
    trays->UseBoosterBroom();
    CountBoosterUse(actionOnUseCompleted);
}

void GameManager::UserBoosterScissors(const Action& actionOnUseCompleted) {
    ColorTraySystem* trays = TraysReadyForBooster();
    if (trays && GetTapeManager() && trays->UseBoosterScissors())
        CountBoosterUse(actionOnUseCompleted);
}

void GameManager::OpenBuyHammerPopup() {
    BuyBoosterController::Open(ID::Hammer, /*useNow=*/true, /*tray=*/nullptr, /*addSlot=*/true);
}

} // namespace peelbox
