/*
 * Closes an offer popup, with or without hiding it first, and runs the close action through
 * OnClosed on either path.
 */
#include "game/screens/shop/OfferPopup.h"

#include "engine/core/Callbacks.h"
#include "game/framework/Core.h"
#include "game/screens/shop/PurchasePackageView.h"

namespace peelbox {

using namespace engine;

void OfferPopup::Init(IAPPlacement placement, IAPTriggerTypeEnum triggerType) {
    if (_packageView)
        _packageView->SetIAPInfo(placement, triggerType);
}

void OfferPopup::SetCloseAction(Action action) {
    _closeAction = std::move(action);
    // If the popup has closed before the action was handed over, it runs now, as no later close
    // would trigger it.
    if (_isClosed)
        OnClosed();
}

void OfferPopup::OnKeyBack() {
    HideAndClose([this] { OnClosed(); });
}

void OfferPopup::CloseAtOnce() {
    Core::Close(this);
    OnClosed();
}

void OfferPopup::OnClosed() {
    _isClosed = true;
    CallOnce(_closeAction);
}

} // namespace peelbox
