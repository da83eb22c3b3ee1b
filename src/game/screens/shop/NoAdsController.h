#pragma once

#include "game/screens/shop/OfferPopup.h"

namespace peelbox {

class UIButton;

/// Offers an end to adverts, and closes when that is granted.
class NoAdsController : public OfferPopup {
public:
    static constexpr const char* NAME = "NoAds";

private:
    void OnWake() override;
    void OnCloseButtonClick() { OnKeyBack(); }

    engine::Handle<UIButton> _closeButton;

    ENGINE_FIELDS(NoAdsController, OfferPopup, _closeButton)
};

} // namespace peelbox
