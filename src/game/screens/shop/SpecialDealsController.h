#pragma once

#include "game/screens/shop/OfferPopup.h"

namespace peelbox {

class UIButton;

/// Offers the special deal, and closes when a bundle is granted. Its package view lies on its own node.
class SpecialDealsController : public OfferPopup {
public:
    static constexpr const char* NAME = "SpecialDeals";

    void TriggerDirectPurchase();

private:
    void OnWake() override;

    engine::Handle<UIButton> _buttonX;

    ENGINE_FIELDS(SpecialDealsController, OfferPopup, _buttonX)
};

} // namespace peelbox
