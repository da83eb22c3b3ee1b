#pragma once

#include "game/framework/stack/ScreenOptions.h"
#include "game/services/analytics/AnalyticsTypes.h"

namespace peelbox {

/// Opens the screen "Shop", and reports which click led there.
void OpenShop(IAPPlacement placement, std::string_view packName, ScreenOptions options = {});
/// Only the screen; never the home screen's page.
void CloseShopIfOpen();

} // namespace peelbox
