/*
 * Changes the player's stock through UserInfo, where a spend first tells the level and moves the
 * game state to Playing.
 */
#include "game/trays/boosters/BoosterUse.h"

#include "game/data/profile/UserInfo.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"

namespace peelbox {

void GiveBoosters(ID booster, int count) {
    if (IsBooster(booster))
        UserInfo::Instance().UpdateResource(booster, static_cast<float>(count));
}

void SpendBooster(ID booster) {
    // Either manager may be absent; the use is still recorded and the stock still falls by one.
    if (GameManager* level = GameManager::TryGetInstance())
        level->OnOperateLevel();
    if (GameStateManager* states = GameStateManager::TryGetInstance())
        states->ChangeState(GameStateEnum::Playing);
    UserInfo::Instance().SetUsedBooster(booster);
    UserInfo::Instance().UpdateResource(booster, -1);
}

} // namespace peelbox
