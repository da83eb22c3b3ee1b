#pragma once

#include "engine/core/Object.h"
#include "game/data/sheets/Rows.h"
#include "game/services/analytics/AnalyticsTypes.h"

namespace engine {
class Node;
}

// What the shop's entries and the offer packages share: finding a product, pricing it and handing it over.
namespace peelbox {

/// Null while there is no game data, or it has no such row.
engine::Asset<StoreItem> FindStoreItem(int productId);
/// The row's contents, less those of no quantity.
std::vector<ResItem> RewardList(const StoreItem& item);

/// A rewarded offer's count of videos, or else the store's price, or else the row's own.
std::string GetDisplayPrice(const StoreItem* item);
/// "$4.99" or "$5"; "$1" without a row or a price.
std::string FormatDefaultPrice(const StoreItem* item);

/// Credits one resource and reports it. Coins reach no counter until `HandlePendingCoinUiRefresh`.
void GrantReward(const ResItem& reward, ResourceEarnPlacement placement, ResourceEarnReason reason);
/// Credits the row's contents, announces them and registers its SKU. Tells whether there were coins among them.
/// The announcement may close the caller's screen.
bool GrantStoreItem(const StoreItem& item, ResourceEarnPlacement placement, bool isRewardedOffer);

/// Saves, so that a one-time offer does not come back after a kill.
void RegisterTransaction(std::string_view sku);
bool HasTransaction(std::string_view sku);

/// Opens "PurchaseSuccess". `afterEffects` run when it has closed, by when the buyer's screen may be gone.
void ShowPurchaseSuccess(engine::Action afterEffects);
void ShowPurchaseFailure();

/// Where the shop's coins fly from: the toast's first child, if there is one.
engine::Node* DefaultCoinSource();
/// Flies coins from `source` into a counter; without either, the counters are only brought up to date.
void HandlePendingCoinUiRefresh(engine::Node* source);

} // namespace peelbox
