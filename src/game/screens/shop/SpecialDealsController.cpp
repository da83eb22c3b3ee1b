/*
 * Adds to the offer popup a close button, a way to buy without a click, and closing once the
 * special deal is announced as bought.
 */
#include "game/screens/shop/SpecialDealsController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/shop/PurchasePackageView.h"

namespace peelbox {

ENGINE_COMPONENT(SpecialDealsController);

void SpecialDealsController::OnWake() {
    // This override replaces the base's wake-up, so it must be called explicitly.
    OfferPopup::OnWake();
    BindClick(_buttonX, this, &SpecialDealsController::OnKeyBack);
    engine::Bus().Subscribe<BuySpecialDealsEvent>(this, [this](const BuySpecialDealsEvent&) { CloseAtOnce(); });
}

void SpecialDealsController::TriggerDirectPurchase() {
    if (PackageView())
        PackageView()->TriggerDirectPurchase();
    else
        engine::LogWarning("SpecialDealsController: packageView is missing, cannot grant special deal directly.");
}

} // namespace peelbox
