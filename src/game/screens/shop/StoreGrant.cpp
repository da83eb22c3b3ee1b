/*
 * Finds and prices store rows, and turns a sale into credited resources and a registered SKU, for
 * both the shop's entries and the offer packages. GrantStoreItem is the main path: it spends the
 * videos, credits each reward, announces the result and registers the SKU. Coins are credited
 * there without touching the counters; the caller later flies them in through
 * HandlePendingCoinUiRefresh. Registered SKUs live in UserInfo and are what hides a one-time
 * offer.
 */
#include "game/screens/shop/StoreGrant.h"

#include "engine/core/Lists.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/DataManager.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/framework/Core.h"
#include "game/framework/Events.h"
#include "game/level/GameManager.h"
#include "game/screens/notices/PurchaseNotices.h"
#include "game/screens/notices/SimpleNotify.h"
#include "game/screens/shop/RewardedShopOfferHelper.h"
#include "game/services/analytics/DataBucket.h"
#include "game/services/store/IAPManager.h"
#include "game/trays/ColorTraySystem.h"

#include <fmt/core.h>

#include <algorithm>

namespace peelbox {

using namespace engine;

namespace {

bool IsNoAds(ID id) {
    return id == ID::RemoveAds || id == ID::RemoveAdsBundle;
}

// Outside a level there is no manager or tray system, and the call does nothing.
void UnlockTrayInLevel() {
    GameManager* level = GameManager::TryGetInstance();
    if (ColorTraySystem* trays = level ? level->GetColorTraySystem() : nullptr)
        trays->TryUnlockTrayOnRevive(/*isFromAds=*/false, /*isFromPurchase=*/true);
}

/// Tells whether there were coins among them.
bool GrantRewards(const StoreItem& item, ResourceEarnPlacement placement, ResourceEarnReason reason) {
    bool hasCoinReward = false;
    bool hasNoAds = false;
    for (const ResItem& reward : RewardList(item)) {
        // A reward that does not resolve is neither credited nor reported.
        if (!reward.Resolve())
            continue;
        GrantReward(reward, placement, reason);
        hasCoinReward |= reward.resId == ID::Coin;
        hasNoAds |= IsNoAds(reward.resId);
    }

    // Announced after the loop, so that listeners find all the rewards credited, and only once
    // however many entries match.
    if (hasNoAds)
        Bus().Publish(BuyNoAdsEvent{.isBuyNoAds = true});
    if (item.type == StoreType::Bundles)
        Bus().Publish(BuySpecialDealsEvent{.isBuySpecialPack = true});
    return hasCoinReward;
}

void RefreshCoinUiImmediately() {
    Bus().Publish(EvResource{ID::Coin, UserInfo::Instance().GetResource(ID::Coin)});
}

// A null bar, or one without a rectangle, counts as off screen and is moved to the front, away
// from the place that gets the coins.
bool IsOffScreen(const CoinBar* bar) {
    const RectTransform* rect = bar ? bar->GetNode().Get<RectTransform>() : nullptr;
    return !rect || !Rect{Vec2(0), ScreenSize()}.Contains(rect->ScreenCenter());
}

bool CanAnyBarTakeCoins(DataManager& data) {
    // With A and C in view and B outside, the order A, B, C becomes B, A, C, so C gets the coins.
    // The partition is stable to keep the order within each group.
    data.GetListCoinUiActive();
    // The last one gets the coins, and that should not be the bar of a page that is out of view.
    std::ranges::stable_partition(data.ListCoinsUiActive(), IsOffScreen);
    return std::ranges::any_of(data.ListCoinsUiActive(),
                               [](const CoinBar* bar) { return bar && bar->CanPlayCoinAttractAnimation(); });
}

} // namespace

Asset<StoreItem> FindStoreItem(int productId) {
    if (const DataManager* data = DataManager::TryGetInstance()) {
        for (const Asset<StoreItem>& item : data->StoreList()) {
            if (item->Id() == productId)
                return item;
        }
    }
    return nullptr;
}

// Works on a copy, so the row itself keeps its empty entries. The result may be empty; test that
// before taking its first element.
std::vector<ResItem> RewardList(const StoreItem& item) {
    std::vector<ResItem> rewards = item.items;
    std::erase_if(rewards, [](const ResItem& reward) { return reward.quantity <= 0; });
    return rewards;
}

// The rewarded label comes first, so the store is not asked about products paid with videos. A
// price that is missing or empty there gives way to the row's default.
std::string GetDisplayPrice(const StoreItem* item) {
    if (std::string label = RewardedShopOfferHelper::GetDisplayLabel(item); !label.empty())
        return label;
    const IAPManager* store = IAPManager::TryGetInstance();
    const std::string price =
        item && store ? store->TryGetProductPrice(item->sku, item->discountRate).value_or("") : "";
    return price.empty() ? FormatDefaultPrice(item) : price;
}

std::string FormatDefaultPrice(const StoreItem* item) {
    if (!item || item->defaultPrice <= 0)
        return "$1";
    std::string text = fmt::format("${:.2f}", item->defaultPrice);
    // Strips zeros only as far as the decimal point: 4.5 goes from "$4.50" to "$4.5", and 10 from
    // "$10.00" to "$10." and then "$10". Two decimals are always printed first, so the zero of 10
    // itself is not reached.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return text;
}

void GrantReward(const ResItem& reward, ResourceEarnPlacement placement, ResourceEarnReason reason) {
    UserInfo& user = UserInfo::Instance();
    const auto quantity = static_cast<float>(reward.quantity);
    // These are set to the quantity; the other resources are added to what the player has.
    if (IsNoAds(reward.resId) || reward.resId == ID::InfinityEnergy)
        user.SetResource(reward.resId, quantity);
    else
        user.UpdateResource(reward.resId, quantity, /*isUpdateUI=*/reward.resId != ID::Coin);
    if (reward.resId == ID::UnlockTray)
        UnlockTrayInLevel();
    DataBucket::Instance().ResourceEarn(reward.resId, reward.quantity, placement, reason);
}

// The reset comes first and the registration last, so views that redraw on OfferChangedEvent find
// the rewards already credited. All of it happens while `together` is alive.
bool GrantStoreItem(const StoreItem& item, ResourceEarnPlacement placement, bool isRewardedOffer) {
    const OneSave together;
    if (isRewardedOffer)
        RewardedShopOfferHelper::ResetProgress(item.Id());
    const bool hasCoinReward =
        GrantRewards(item, placement, isRewardedOffer ? ResourceEarnReason::WatchAds : ResourceEarnReason::Purchase);
    RegisterTransaction(item.sku);
    return hasCoinReward;
}

// An empty SKU is ignored, so a row without one is never hidden as bought. A SKU already present
// causes neither another save nor another event.
void RegisterTransaction(std::string_view sku) {
    if (sku.empty() || HasTransaction(sku))
        return;
    // Must precede the event, because its listeners ask HasTransaction whether to hide.
    UserInfo::Instance().Transactions().emplace_back(sku);
    DataPersistenceManager::SaveIfPresent();
    Bus().Publish(OfferChangedEvent{});
}

bool HasTransaction(std::string_view sku) {
    return !sku.empty() && Contains(UserInfo::Instance().Transactions(), sku);
}

void ShowPurchaseSuccess(Action afterEffects) {
    Core::Add<PurchaseSuccessController>(
        PurchaseSuccessController::NAME,
        [afterEffects = std::move(afterEffects)](PurchaseSuccessController& popup) { popup.Init(afterEffects); });
}

void ShowPurchaseFailure() {
    ShowToast("购买失败");
}

Node* DefaultCoinSource() {
    const SimpleNotify* toast = SimpleNotify::TryGetInstance();
    return toast && toast->GetNode().ChildCount() > 0 ? &toast->GetNode().Child(0) : nullptr;
}

// The coins were credited earlier; this concerns only what is shown. If there is no source, no
// game data or no bar able to take them, the current total is published instead.
void HandlePendingCoinUiRefresh(Node* source) {
    DataManager* data = DataManager::TryGetInstance();
    if (source && data && CanAnyBarTakeCoins(*data))
        data->OnAttractorCoin(source);
    else
        RefreshCoinUiImmediately();
}

} // namespace peelbox
