/*
 * Consumes a booster by applying a change of -1, not a new total, to that booster's resource in
 * the shared `UserInfo`.
 */
#include "game/screens/boosters/modular/BoosterModels.h"

#include "game/data/profile/UserInfo.h"

namespace peelbox {

void HammerBoosterModel::DoConsume() {
    UserInfo::Instance().UpdateResource(ID::Hammer, -1);
}

void ScissorBoosterModel::DoConsume() {
    UserInfo::Instance().UpdateResource(ID::Scissor, -1);
}

void BroomBoosterModel::DoConsume() {
    UserInfo::Instance().UpdateResource(ID::Broom, -1);
}

} // namespace peelbox
