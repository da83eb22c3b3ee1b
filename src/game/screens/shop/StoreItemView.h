#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

namespace peelbox {

struct StoreItem;

/// One entry of the shop's list: a product that can be had again and again, for money or for videos.
class StoreItemView : public engine::Component {
public:
    void OnBuy();
    void UpdateUI();

private:
    void OnWake() override;
    void OnStart() override { UpdateUI(); }

    int ProductId() const;
    void ShowDiscount();
    void OnVideoWatched();
    void OnPurchaseSuccess(bool isRewardedOffer);

    int _itemId = 0;
    engine::Handle<engine::Image> _icon;
    bool _isOnSale = false;
    engine::Handle<engine::Text> _cashRewardLabel;
    engine::Handle<engine::Text> _priceLabel;
    engine::Handle<engine::Text> _discountLabel;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Node> _discountGroup;

    /// Looked up once, on waking.
    engine::Asset<StoreItem> _storeItem;

    ENGINE_FIELDS(StoreItemView, Component, _itemId, _icon, _isOnSale, _cashRewardLabel, _priceLabel, _discountLabel,
                  _buyButton, _discountGroup)
};

} // namespace peelbox
