/*
 * Wires up the purchase notices. In the success and fail popups the close button and the back key
 * share one handler, while the loading notice prepares its spinner.
 */
#include "game/screens/notices/PurchaseNotices.h"

#include "engine/assets/Registration.h"
#include "engine/tween/NodeTweens.h"
#include "game/framework/widgets/UIButton.h"

namespace peelbox {

using namespace engine;

ENGINE_COMPONENT(PurchaseSuccessController);
ENGINE_COMPONENT(PurchaseFailController);
ENGINE_COMPONENT(PurchaseLoadingController);

void PurchaseSuccessController::OnWake() {
    BasePopup::OnWake();
    BindClick(_closeButton, this, &PurchaseSuccessController::OnKeyBack);
}

void PurchaseFailController::OnWake() {
    BasePopup::OnWake();
    BindClick(_closeButton, this, &PurchaseFailController::OnKeyBack);
}

void PurchaseLoadingController::OnWake() {
    if (!_loadingImage)
        return;
    // A full linear turn ends where it began, so the loop shows no jump.
    _rotateTween = TweenRotationBy(this, *_loadingImage, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(LoopForever);
    // Created paused; OnEnable and OnDisable then start and stop the same tween.
    _rotateTween.Pause();
}

} // namespace peelbox
