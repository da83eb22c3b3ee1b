#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/services/analytics/AnalyticsTypes.h"

#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine

namespace peelbox {

class RewardItem;
struct StoreItem;

/// An offer that is made once: it shows a product with its contents, grants it, and from then on hides itself.
class PurchasePackageView : public engine::Component {
public:
    void Init(engine::Asset<StoreItem> storeItem);
    void SetIAPInfo(IAPPlacement placement, IAPTriggerTypeEnum triggerType);
    /// Is told whether a purchase succeeded.
    void SetSuccessCallback(std::function<void(bool)> callback) { _onPurchaseComplete = std::move(callback); }

    void UpdateUI();
    void OnBuyButtonClick();
    /// Buys without a click, unless the offer is hidden.
    void TriggerDirectPurchase();

    IAPPlacement Placement() const { return _placement; }

private:
    void OnWake() override;
    void OnEnable() override { Refresh(); }

    int ProductId() const;
    bool ShouldHideOffer() const;
    void Refresh();
    void FillRewardRows();
    void DrawOffer();
    void DrawWithoutRow();
    void HideOffer();
    void RefreshPlacement();

    bool TryHandleRewardedOfferClick();
    void OnVideoWatched();
    void OnBuySuccess(bool isRewardedOffer);
    /// The special deal can be had even when the game data lacks its row.
    bool TryHandleFallbackPurchase();
    void OnBuyFail();

    /// Drawing it does not count as showing the offer; its host reports that.
    bool _waitForInfo = false;
    /// The placement follows whether the player is at home or in a level.
    bool _checkInHome = false;
    IAPPlacement _placement = IAPPlacement::HomeIcon;
    IAPTriggerTypeEnum _triggerType = IAPTriggerTypeEnum::Popup;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Text> _priceTxt;
    /// Shows the first quantity.
    engine::Handle<engine::Text> _rewardTxt;
    /// Where the coins fly from; without it, from the toast.
    engine::Handle<engine::Node> _coinTf;
    int _productID = 0;
    /// Another product, whose owner is not made this offer.
    int _disableIfPurchasedID = 0;
    /// One for each of the contents, in order; null for one that has no row.
    std::vector<engine::Handle<RewardItem>> _rewardItems;

    engine::Asset<StoreItem> _storeItem;
    std::function<void(bool)> _onPurchaseComplete;

    ENGINE_FIELDS(PurchasePackageView, Component, _waitForInfo, _checkInHome, _placement, _triggerType, _buyButton,
                  _priceTxt, _rewardTxt, _coinTf, _productID, _disableIfPurchasedID, _rewardItems)
};

} // namespace peelbox
