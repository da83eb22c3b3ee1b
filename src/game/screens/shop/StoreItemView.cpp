/*
 * Shows one product of the shop's list and sells it, at once or after enough videos. Unlike an
 * offer package it does not ask whether its SKU is registered, so it stays in the list after a
 * sale and can be bought again. A click leads through OnBuy to OnPurchaseSuccess, directly or by
 * way of OnVideoWatched, and the entry is then redrawn. GrantStoreItem does the crediting and
 * saving.
 */
#include "game/screens/shop/StoreItemView.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/screens/shop/RewardedShopOfferHelper.h"
#include "game/screens/shop/StoreGrant.h"
#include "game/services/Constant.h"
#include "game/services/GameService.h"

namespace peelbox {

using namespace engine;
using Offers = RewardedShopOfferHelper;

ENGINE_COMPONENT(StoreItemView);

namespace {

void HandlePostPurchaseEffects(bool hasCoinReward) {
    if (hasCoinReward)
        HandlePendingCoinUiRefresh(DefaultCoinSource());
}

} // namespace

void StoreItemView::OnWake() {
    BindClick(_buyButton, this, &StoreItemView::OnBuy);
    _storeItem = FindStoreItem(_itemId);
}

// Falls back to _itemId without a row, so a removed product is recognised even if the game data
// lacks it.
int StoreItemView::ProductId() const {
    return Offers::ResolveProductId(_storeItem.get(), _itemId);
}

void StoreItemView::UpdateUI() {
    if (Offers::IsRemovedOffer(ProductId()))
        GetNode().SetActive(false);
    // Done before the early return, so that an entry without a row loses its badge too.
    Offers::SetRewardedBadgeVisible(_buyButton, _storeItem && Offers::IsRewardedOffer(ProductId()));
    if (!_storeItem || Offers::IsRemovedOffer(ProductId()))
        return;

    if (_icon)
        _icon->SetSprite(_storeItem->icon.Load());
    if (_priceLabel)
        _priceLabel->SetText(GetDisplayPrice(_storeItem.get()));
    if (_cashRewardLabel && !_storeItem->items.empty())
        _cashRewardLabel->SetText(std::to_string(_storeItem->items.front().quantity));
    ShowDiscount();
}

void StoreItemView::ShowDiscount() {
    // Takes a sale, a label to write on and a rate above zero. If one is lacking, the whole group
    // is hidden rather than left with old text.
    const bool isDiscounted = _isOnSale && _discountLabel && _storeItem->discountRate > 0;
    if (isDiscounted)
        _discountLabel->SetText(fmt::format("优惠 {}%", _storeItem->discountRate));
    if (_discountGroup)
        _discountGroup->SetActive(isDiscounted);
}

// The order matters: a removed product goes away even when its row is missing, and the later
// branches may rely on the row.
void StoreItemView::OnBuy() {
    if (Offers::IsRemovedOffer(ProductId())) {
        GetNode().SetActive(false);
    } else if (!_storeItem) {
        ShowPurchaseFailure();
    } else if (Offers::IsRewardedOffer(ProductId())) {
        Constant::Instance().OpenVideo(Guarded([this] { OnVideoWatched(); }));
    } else {
        LogInfo("StoreItemView: granting store item locally for {}", _storeItem->sku);
        Bus().Publish(ShopEvent{.showMask = true});
        OnPurchaseSuccess(/*isRewardedOffer=*/false);
    }
}

// Reached only through OnBuy's branch for an existing row, so the row is used here without a test.
void StoreItemView::OnVideoWatched() {
    const Offers::Progress progress = Offers::AddProgress(ProductId());
    LogInfo("StoreItemView: rewarded callback success for productId={}, sku={}, progress={}/{}", ProductId(),
            _storeItem->sku, progress.currentProgress, progress.requiredViews);
    if (!progress.isCompleted) {
        // Moves the count on the price label, for example from 1/3 to 2/3.
        UpdateUI();
        return;
    }
    Bus().Publish(ShopEvent{.showMask = true});
    LogInfo("StoreItemView: rewarded progress complete, granting rewards for productId={}, sku={}", ProductId(),
            _storeItem->sku);
    OnPurchaseSuccess(/*isRewardedOffer=*/true);
}

void StoreItemView::OnPurchaseSuccess(bool isRewardedOffer) {
    const bool isInHome = GameService::Instance().IsInHome();
    const bool hasCoinReward = GrantStoreItem(
        *_storeItem, isInHome ? ResourceEarnPlacement::HomeShop : ResourceEarnPlacement::IngameShop, isRewardedOffer);
    // After a rewarded grant the count has been reset, so the label starts again at 0.
    UpdateUI();

    // Coin packs open the success popup, and their coins fly when it closes; other types open none
    // and fly theirs at once. A coin pack without contents does neither.
    if (_storeItem->type != StoreType::Coins)
        HandlePostPurchaseEffects(hasCoinReward);
    else if (!RewardList(*_storeItem).empty())
        ShowPurchaseSuccess([hasCoinReward] { HandlePostPurchaseEffects(hasCoinReward); });
    // Sent without waiting for the success popup to close.
    Bus().Publish(ShopEvent{.showMask = false});
}

} // namespace peelbox
