/*
 * Connects the rating popup's buttons to its two outcomes. Rating first starts the review request,
 * and both buttons then leave through OnKeyBack.
 */
#include "game/screens/lobby/RatingController.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/lobby/RatingManager.h"

namespace peelbox {

ENGINE_COMPONENT(RatingController);

void RatingController::OnWake() {
    BasePopup::OnWake();
    BindClick(_closeButton, this, &RatingController::OnClose);
    BindClick(_rateButton, this, &RatingController::OnRate);
}

void RatingController::OnEnable() {
    BasePopup::OnEnable();
    RatingManager::MarkReviewed();
}

void RatingController::OnRate() {
    RatingManager::Instance().RequestReview();
    OnKeyBack();
}

void RatingController::OnKeyBack() {
    // Runs before the popup hides, so a waiting lobby queue can move on while this one is still
    // closing.
    engine::CallOnce(_closeAction);
    HideAndClose();
}

} // namespace peelbox
