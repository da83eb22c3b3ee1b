#pragma once

#include "engine/scene/Component.h"
#include "game/framework/stack/IKeyBack.h"
#include "game/services/ads/AdPlacement.h"

namespace engine {
class Button;
}

namespace peelbox {

class PurchasePackageView;

/// Announces an advert, and offers to do away with them instead.
class AdsNotificationController : public engine::Component, public IKeyBack {
public:
    static constexpr const char* NAME = "AdsNotification";

    /// `onComplete` runs after the advert, or after the offer was taken.
    void Init(AdCallback onComplete, bool checkPreviousLevel, std::string placement);
    void OnClickCloseBtn();
    void OnKeyBack() override { OnClickCloseBtn(); }

private:
    void OnWake() override;

    engine::Handle<engine::Button> _closeBtn;
    engine::Handle<PurchasePackageView> _packageView;

    AdCallback _onComplete;
    bool _checkPreviousLevel = false;
    std::string _placement;

    ENGINE_FIELDS(AdsNotificationController, Component, _closeBtn, _packageView)
};

} // namespace peelbox
