/*
 * Opens the shop as a screen of its own and reports the named pack as shown by a click; closing it
 * does nothing when no such screen exists.
 */
#include "game/screens/shop/ShopAccess.h"

#include "game/framework/stack/UIScreen.h"
#include "game/screens/shop/ShopController.h"
#include "game/services/analytics/DataBucket.h"

namespace peelbox {

void OpenShop(IAPPlacement placement, std::string_view packName, ScreenOptions options) {
    Core::Add<ShopController>(ShopController::NAME, {}, std::move(options));
    DataBucket::Instance().IAPShow(placement, IAPTriggerTypeEnum::Click, packName);
}

void CloseShopIfOpen() {
    UIScreen::CloseIfExists<ShopController>();
}

} // namespace peelbox
