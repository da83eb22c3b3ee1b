/*
 * Decides whether touches may reach the model; a missing manager counts as no obstacle, so only
 * one that exists can close the gate.
 */
#include "game/level/touch/TouchGate.h"

#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"

namespace peelbox {

bool IsTouchOpen() {
    const GameManager* game = GameManager::TryGetInstance();
    const GameStateManager* states = GameStateManager::TryGetInstance();
    return !(game && game->IsLockedTouch()) && (!states || states->CurrentState() == GameStateEnum::Playing);
}

} // namespace peelbox
