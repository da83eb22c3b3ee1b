/*
 * Draws one package offer, sells it on a click or on a direct request, and hides it once its SKU
 * is registered. UpdateUI chooses between hiding the offer, drawing its store row and drawing what
 * can be shown without a row. A click on a rewarded offer opens a video and counts it; any other
 * offer with a row is granted at once. Views of the same product stay in step through
 * OfferChangedEvent rather than by knowing each other. A ShopEvent mask goes up before a grant,
 * and each outcome of that grant has to lower it again.
 */
#include "game/screens/shop/PurchasePackageView.h"

#include "engine/assets/Registration.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/text/Text.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Events.h"
#include "game/framework/widgets/UIButton.h"
#include "game/level/GameStateManager.h"
#include "game/screens/notices/RewardItem.h"
#include "game/screens/shop/RewardedShopOfferHelper.h"
#include "game/screens/shop/SpecialDealsController.h"
#include "game/screens/shop/StoreGrant.h"
#include "game/services/Constant.h"
#include "game/services/GameService.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/remote/QMData.h"

namespace peelbox {

using namespace engine;
using Offers = RewardedShopOfferHelper;

ENGINE_COMPONENT(PurchasePackageView);

namespace {

constexpr int FallbackSpecialDealProductId = Offers::SpecialDealProductId;
constexpr std::string_view FallbackSpecialDealSku = "fallback.special_deal.10509";
constexpr ResItem FallbackSpecialDeal[] = {
    {ID::Coin, 1200}, {ID::Hammer, 1}, {ID::Scissor, 1}, {ID::Broom, 1}, {ID::InfinityEnergy, 1}};

// Several placements may share one counterpart: IngameBooster becomes HomePopup, and
// PlacementInLevel turns that into IngamePopup, so the booster origin is lost on the way back.
IAPPlacement PlacementInHome(IAPPlacement placement) {
    switch (placement) {
    case IAPPlacement::IngameShop: return IAPPlacement::HomeShop;
    case IAPPlacement::IngameIcon: return IAPPlacement::HomeIcon;
    case IAPPlacement::IngameBooster:
    case IAPPlacement::IngamePopup: return IAPPlacement::HomePopup;
    default: return placement;
    }
}

IAPPlacement PlacementInLevel(IAPPlacement placement) {
    switch (placement) {
    case IAPPlacement::HomeShop: return IAPPlacement::IngameShop;
    case IAPPlacement::HomeIcon: return IAPPlacement::IngameIcon;
    case IAPPlacement::HomePopup: return IAPPlacement::IngamePopup;
    default: return placement;
    }
}

// Any placement without a case of its own is booked as IngameShop.
ResourceEarnPlacement EarnPlacementOf(IAPPlacement placement) {
    switch (placement) {
    case IAPPlacement::HomeIcon: return ResourceEarnPlacement::HomeIcon;
    case IAPPlacement::HomeShop: return ResourceEarnPlacement::HomeShop;
    case IAPPlacement::HomePopup: return ResourceEarnPlacement::HomePopup;
    case IAPPlacement::IngameIcon: return ResourceEarnPlacement::IngameIcon;
    case IAPPlacement::IngamePopup: return ResourceEarnPlacement::IngamePopup;
    case IAPPlacement::IngameBooster: return ResourceEarnPlacement::IngameAddBooster;
    default: return ResourceEarnPlacement::IngameShop;
    }
}

// Goes by the row's name, not by its id or SKU, so renaming the row in the game data would end the
// automatic revive.
void TryRevive(const StoreItem& bought) {
    if (IsGameState(GameStateEnum::Lose) && EqualsIgnoringCase(bought.name, "special_deal"))
        Bus().Publish(EvAutoRevive{.isRevive = true});
}

// The default source may be null as well; then no coins fly and the counters are just brought up
// to date.
void FlyCoinsFrom(Node* source) {
    HandlePendingCoinUiRefresh(source ? source : DefaultCoinSource());
}

void HandlePostPurchaseEffects(const StoreItem& bought, bool hasCoinReward, Node* coinSource) {
    if (hasCoinReward)
        FlyCoinsFrom(coinSource);
    TryRevive(bought);
}

} // namespace

void PurchasePackageView::OnWake() {
    BindClick(_buyButton, this, &PurchasePackageView::OnBuyButtonClick);
    Bus().Subscribe<BuyNoAdsEvent>(this, [this](const BuyNoAdsEvent& event) {
        // Also reaches inactive views, unlike the subscription below.
        if (event.isBuyNoAds)
            UpdateUI();
    });
    // The home screen shows an offer in its shop and in a popup at once; taken in one, it must go from the other.
    Bus().Subscribe<OfferChangedEvent>(this, [this](const OfferChangedEvent&) {
        // An inactive view can skip this, because OnEnable runs Refresh and catches up.
        if (IsActiveAndEnabled())
            UpdateUI();
    });
}

// A row given here takes precedence over _productID, which Refresh looks up only while no row is
// held. Passing null therefore falls back to the configured product.
void PurchasePackageView::Init(Asset<StoreItem> storeItem) {
    _storeItem = std::move(storeItem);
    Refresh();
}

// Redraws after both fields are set, so that a show reported by DrawOffer carries them. With
// _checkInHome the placement may still be exchanged for its counterpart first.
void PurchasePackageView::SetIAPInfo(IAPPlacement placement, IAPTriggerTypeEnum triggerType) {
    _placement = placement;
    _triggerType = triggerType;
    UpdateUI();
}

int PurchasePackageView::ProductId() const {
    return Offers::ResolveProductId(_storeItem.get(), _productID);
}

// Removed products are hidden even without a row. The remaining tests need one, so without a row
// the offer stays up and UpdateUI draws the reduced form.
bool PurchasePackageView::ShouldHideOffer() const {
    if (Offers::IsRemovedOffer(ProductId()))
        return true;
    if (!_storeItem)
        return false;
    if (_storeItem->type == StoreType::NoAds &&
        (!QMData::GetBoolData("show_no_ads") || UserInfo::Instance().RemoveAds()))
        return true;
    if (_storeItem->type == StoreType::Bundles && !QMData::GetBoolData("special_deal"))
        return true;
    // An id of 0 means there is no rival. A rival that the game data does not list hides nothing
    // either.
    const Asset<StoreItem> rival = _disableIfPurchasedID != 0 ? FindStoreItem(_disableIfPurchasedID) : nullptr;
    return HasTransaction(_storeItem->sku) || (rival && HasTransaction(rival->sku));
}

// Runs on each enable, so a view that found no row the first time tries again the next time it is
// shown.
void PurchasePackageView::Refresh() {
    if (!_storeItem && _productID != 0)
        _storeItem = FindStoreItem(_productID);
    if (_storeItem)
        FillRewardRows();
    UpdateUI();
}

void PurchasePackageView::FillRewardRows() {
    const std::vector<ResItem> rewards = RewardList(*_storeItem);
    // Stops at the shorter list: five rewards and three slots fill the first three. A null slot
    // uses up its reward, so later slots keep their positions.
    for (std::size_t i = 0; i < std::min(rewards.size(), _rewardItems.size()); ++i) {
        if (_rewardItems[i])
            _rewardItems[i]->Init(rewards[i]);
    }
}

void PurchasePackageView::UpdateUI() {
    if (ShouldHideOffer())
        HideOffer();
    else if (_storeItem)
        DrawOffer();
    else
        DrawWithoutRow();
}

void PurchasePackageView::DrawOffer() {
    const bool isRewarded = Offers::IsRewardedOffer(ProductId());
    if (_buyButton)
        _buyButton->SetInteractable(true);
    Offers::SetRewardedBadgeVisible(_buyButton, isRewarded);
    if (_priceTxt)
        _priceTxt->SetText(GetDisplayPrice(_storeItem.get()));
    if (_rewardTxt) {
        const std::vector<ResItem> rewards = RewardList(*_storeItem);
        _rewardTxt->SetText(rewards.empty() ? "" : std::to_string(rewards.front().quantity));
    }
    // Has to come before the report below, which sends the placement settled here.
    RefreshPlacement();
    if (!_waitForInfo && !isRewarded)
        DataBucket::Instance().IAPShow(_placement, _triggerType, _storeItem->sku);
}

// Only a rewarded offer gets a new label here; any other keeps the price text it already has.
void PurchasePackageView::DrawWithoutRow() {
    const bool isRewarded = Offers::IsRewardedOffer(_productID);
    if (_priceTxt && isRewarded)
        _priceTxt->SetText(Offers::GetDisplayLabel(nullptr, _productID));
    Offers::SetRewardedBadgeVisible(_buyButton, isRewarded);
    // Without a row only the special deal has contents to grant, so other buttons are disabled.
    if (_buyButton)
        _buyButton->SetInteractable(_productID == FallbackSpecialDealProductId);
}

// With a row on a SpecialDealsController's node the whole popup is closed, so that its close
// action runs; merely deactivating the node would leave the popup to its host. Elsewhere the node
// is just switched off.
void PurchasePackageView::HideOffer() {
    if (auto* popup = _storeItem ? GetNode().Get<SpecialDealsController>() : nullptr)
        popup->CloseAtOnce();
    else
        GetNode().SetActive(false);
}

// Safe to repeat: a placement that already fits is returned unchanged, so HomeIcon at home stays
// HomeIcon.
void PurchasePackageView::RefreshPlacement() {
    if (_checkInHome)
        _placement = GameService::Instance().IsInHome() ? PlacementInHome(_placement) : PlacementInLevel(_placement);
}

void PurchasePackageView::TriggerDirectPurchase() {
    // Comes first because it can find a missing row, and can also hide the offer or close its
    // popup, which the test below must see.
    Refresh();
    if (_storeItem && (ShouldHideOffer() || !GetNode().IsActiveInScene()))
        LogInfo("PurchasePackageView: direct purchase skipped because offer is hidden for {}", _storeItem->sku);
    else if (_storeItem || Offers::IsRewardedOffer(_productID))
        OnBuyButtonClick();
    else if (!Offers::IsRemovedOffer(_productID))
        LogWarning("PurchasePackageView: direct purchase skipped because store item is missing.");
}

void PurchasePackageView::OnBuyButtonClick() {
    // Rewarded offers are taken out first, with or without a row; otherwise the next branch would
    // grant them without a video.
    if (TryHandleRewardedOfferClick())
        return;
    if (_storeItem) {
        Bus().Publish(ShopEvent{.showMask = true});
        LogInfo("PurchasePackageView: granting package locally for {}", _storeItem->sku);
        OnBuySuccess(/*isRewardedOffer=*/false);
    } else if (Offers::IsRemovedOffer(_productID)) {
        HideOffer();
    } else {
        OnBuyFail();
    }
}

// True means the click has been dealt with, not that anything was granted: the reward waits for
// the video's callback.
bool PurchasePackageView::TryHandleRewardedOfferClick() {
    if (!Offers::IsRewardedOffer(ProductId()))
        return false;
    Constant::Instance().OpenVideo(Guarded([this] { OnVideoWatched(); }));
    return true;
}

// Counts one finished video and grants only when the count is full. The special deal needs two:
// the first gives 1/2 and a redraw, the second 2/2 and the grant.
void PurchasePackageView::OnVideoWatched() {
    const Offers::Progress progress = Offers::AddProgress(ProductId());
    LogInfo("PurchasePackageView: rewarded callback success for productId={}, sku={}, progress={}/{}", ProductId(),
            _storeItem ? _storeItem->sku : "", progress.currentProgress, progress.requiredViews);
    if (!progress.isCompleted) {
        // This view redraws its own count through its subscription to the same event.
        Bus().Publish(OfferChangedEvent{});
        return;
    }

    Bus().Publish(ShopEvent{.showMask = true});
    if (_storeItem) {
        LogInfo("PurchasePackageView: rewarded progress complete, granting rewards for productId={}, sku={}",
                ProductId(), _storeItem->sku);
        OnBuySuccess(/*isRewardedOffer=*/true);
    } else if (!TryHandleFallbackPurchase()) {
        OnBuyFail();
    }
}

void PurchasePackageView::OnBuySuccess(bool isRewardedOffer) {
    // An offer paid with videos is no purchase; its rewards are reported as WatchAds by the grant
    // instead.
    if (!isRewardedOffer)
        DataBucket::Instance().IAPPurchase(_placement, _triggerType, _storeItem->sku, _storeItem->sku);
    const bool hasCoinReward = GrantStoreItem(*_storeItem, EarnPlacementOf(_placement), isRewardedOffer);
    // The SKU is registered by now, so ShouldHideOffer holds and this takes the offer down, unless
    // the row has no SKU.
    UpdateUI();

    // The grant may have closed this view's popup, so this holds all it needs itself.
    const auto afterEffects = [bought = _storeItem, hasCoinReward, source = _coinTf] {
        HandlePostPurchaseEffects(*bought, hasCoinReward, source);
    };
    // With no contents there is nothing for the success popup to show. Nor can there be coins
    // then, so just the revive is left to try.
    if (RewardList(*_storeItem).empty())
        afterEffects();
    else
        ShowPurchaseSuccess(afterEffects);
    CallIfSet(_onPurchaseComplete, true);
    Bus().Publish(ShopEvent{.showMask = false});
}

// Does for the special deal what GrantStoreItem does for a row: spends the videos, credits the
// contents and registers a SKU. For other products it changes nothing and returns false, which the
// caller turns into a failure.
bool PurchasePackageView::TryHandleFallbackPurchase() {
    if (_productID != FallbackSpecialDealProductId)
        return false;
    // DrawWithoutRow does not settle the placement, so it is done here, before the rewards are
    // booked under it.
    RefreshPlacement();
    // Spans the reset, the rewards and the transaction, which belong in one save.
    const OneSave together;
    Offers::ResetProgress(_productID);
    for (const ResItem& reward : FallbackSpecialDeal)
        GrantReward(reward, EarnPlacementOf(_placement), ResourceEarnReason::WatchAds);
    RegisterTransaction(FallbackSpecialDealSku);
    UpdateUI();
    // No success popup opens on this path, so the coins need not wait for one to close.
    FlyCoinsFrom(_coinTf);

    // SpecialDealsController listens for this and closes.
    Bus().Publish(BuySpecialDealsEvent{.isBuySpecialPack = true});
    Bus().Publish(ShopEvent{.showMask = false});
    CallIfSet(_onPurchaseComplete, true);
    LogInfo("PurchasePackageView: granted fallback special-deal package for productID 10509");
    return true;
}

void PurchasePackageView::OnBuyFail() {
    if (_buyButton)
        _buyButton->SetInteractable(true);
    CallIfSet(_onPurchaseComplete, false);
    ShowPurchaseFailure();
    // Also sent where no mask was raised, as after a click without a row.
    Bus().Publish(ShopEvent{.showMask = false});
}

} // namespace peelbox
