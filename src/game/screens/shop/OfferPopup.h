#pragma once

#include "game/framework/stack/IKeyBack.h"
#include "game/framework/widgets/BasePopup.h"
#include "game/services/analytics/AnalyticsTypes.h"

namespace peelbox {

class PurchasePackageView;

/// A popup around one offer. However it comes to close, its close action runs exactly once.
class OfferPopup : public BasePopup, public IKeyBack {
public:
    /// Closes the popup again if its offer is not to be made.
    void Init(IAPPlacement placement, IAPTriggerTypeEnum triggerType);
    /// Runs `action` now if the popup has closed already.
    void SetCloseAction(engine::Action action);

    void OnKeyBack() override;
    /// Without fading out.
    void CloseAtOnce();

protected:
    PurchasePackageView* PackageView() const { return _packageView; }

private:
    void OnClosed();

    engine::Handle<PurchasePackageView> _packageView;

    engine::Action _closeAction;
    bool _isClosed = false;

    ENGINE_FIELDS(OfferPopup, BasePopup, _packageView)
};

} // namespace peelbox
