/*
 * Stands in front of an interstitial: closing the popup goes on to the advert, while a successful
 * purchase skips it and reports success to the same callback. Init has to run first, as both paths
 * use what it stores.
 */
#include "game/screens/shop/AdsNotificationController.h"

#include "engine/assets/Registration.h"
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/shop/PurchasePackageView.h"
#include "game/services/GameService.h"

namespace peelbox {

ENGINE_COMPONENT(AdsNotificationController);

void AdsNotificationController::OnWake() {
    // The close button is required and its absence is reported at once, whereas the package view
    // may be missing.
    if (!_closeBtn)
        throw engine::ContentError("AdsNotificationController.closeBtn");
    BindClick(_closeBtn, this, &AdsNotificationController::OnClickCloseBtn);
}

void AdsNotificationController::Init(AdCallback onComplete, bool checkPreviousLevel, std::string placement) {
    _onComplete = std::move(onComplete);
    _checkPreviousLevel = checkPreviousLevel;
    _placement = std::move(placement);
    if (!_packageView || UserInfo::Instance().RemoveAdsBundle())
        return;
    _packageView->SetSuccessCallback(Guarded([this](bool succeeded) {
        // A failed purchase leaves the popup open, so the player can still retry or close it.
        if (!succeeded)
            return;
        Core::Close(this);
        ReportSuccess(_onComplete);
    }));
}

void AdsNotificationController::OnClickCloseBtn() {
    Core::Close();
    GameService::Instance().ShowAdInter(_onComplete, /*isResume=*/false, _placement, _checkPreviousLevel);
}

} // namespace peelbox
