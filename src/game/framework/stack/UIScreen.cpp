/*
 * Joins the network, the user profile and the screen stack in one test; a missing profile counts
 * as no.
 */
#include "game/framework/stack/UIScreen.h"

#include "game/data/profile/UserInfo.h"
#include "game/services/network/InternetUtils.h"

namespace peelbox {

bool UIScreen::CanShowDailyReward() {
    const UserInfo* user = UserInfo::TryGetInstance();
    return InternetUtils::WaitUntilInternet() && user && user->HasReviewed() && Core::IsNoMoreScreen();
}

} // namespace peelbox
