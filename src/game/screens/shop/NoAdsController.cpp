/*
 * Adds two ways to close the offer: the button hides it first, as the back key does, while a
 * BuyNoAdsEvent removes it at once.
 */
#include "game/screens/shop/NoAdsController.h"

#include "engine/assets/Registration.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/shop/PurchasePackageView.h"

namespace peelbox {

ENGINE_COMPONENT(NoAdsController);

void NoAdsController::OnWake() {
    OfferPopup::OnWake();
    BindClick(_closeButton, this, &NoAdsController::OnCloseButtonClick);
    engine::Bus().Subscribe<BuyNoAdsEvent>(this, [this](const BuyNoAdsEvent&) { CloseAtOnce(); });
}

} // namespace peelbox
