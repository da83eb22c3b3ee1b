/*
 * Decides by product id alone which offers are paid for with videos and how many each takes, and
 * keeps the count of those watched under one key per product. AddProgress raises the count after a
 * video, and ResetProgress deletes it when the reward is granted. An offer is rewarded exactly
 * when it needs more than zero videos, so GetRequiredRewardedViews is the one place that defines
 * the set.
 */
#include "game/screens/shop/RewardedShopOfferHelper.h"

#include "engine/device/KeyValueStore.h"
#include "engine/scene/World.h"
#include "game/data/save/DataPersistenceManager.h"
#include "game/data/sheets/Rows.h"

#include <fmt/core.h>

namespace peelbox {

using namespace engine;

namespace {

constexpr int SpecialDealViews = 2;

} // namespace

bool RewardedShopOfferHelper::IsRemovedOffer(int productId) {
    return productId == HiddenNoAdsProductId || productId == HiddenNoAdsBundleProductId;
}

bool RewardedShopOfferHelper::IsRewardedOffer(int productId) {
    return GetRequiredRewardedViews(productId) > 0;
}

int RewardedShopOfferHelper::ResolveProductId(const StoreItem* item, int fallbackProductId) {
    return item && item->Id() != 0 ? item->Id() : fallbackProductId;
}

// Each coin pack takes one video more than the one before: 10503 needs 1, 10505 needs 3 and 10508
// needs 6.
int RewardedShopOfferHelper::GetRequiredRewardedViews(int productId) {
    if (productId >= FirstRewardedCoinPackProductId && productId <= LastRewardedCoinPackProductId)
        return productId - FirstRewardedCoinPackProductId + 1;
    return productId == SpecialDealProductId ? SpecialDealViews : 0;
}

// Clamped because a stored count may exceed what the product needs; for a product that is not
// rewarded the range is 0 to 0.
int RewardedShopOfferHelper::GetCurrentProgress(int productId) {
    return Clamp(Store().GetInt(GetProgressKey(productId), 0), 0, GetRequiredRewardedViews(productId));
}

RewardedShopOfferHelper::Progress RewardedShopOfferHelper::AddProgress(int productId) {
    if (!IsRewardedOffer(productId))
        return {};
    const int required = GetRequiredRewardedViews(productId);
    // A full count stays full, so 3 of 3 remains 3 and is reported as completed again.
    const int current = std::min(GetCurrentProgress(productId) + 1, required);
    Store().SetInt(GetProgressKey(productId), current);
    Store().Flush();
    return {current, required, current >= required};
}

void RewardedShopOfferHelper::ResetProgress(int productId) {
    if (!IsRewardedOffer(productId))
        return;
    Store().Delete(GetProgressKey(productId));
    // Not a flush of its own: the videos must be spent in the same save that grants their reward.
    DataPersistenceManager::SaveIfPresent();
}

std::string RewardedShopOfferHelper::GetProgressKey(int productId) {
    return fmt::format("{}{}", ProgressKeyPrefix, productId);
}

std::string RewardedShopOfferHelper::GetDisplayLabel(const StoreItem* item, int fallbackProductId) {
    const int productId = ResolveProductId(item, fallbackProductId);
    if (!IsRewardedOffer(productId))
        return "";
    // One video suffices here, so a count would tell nothing.
    if (productId == FirstRewardedCoinPackProductId)
        return "免费获取";
    // For 10505 after one video the count reads 1/3.
    return fmt::format("免费获取({}/{})", GetCurrentProgress(productId), GetRequiredRewardedViews(productId));
}

void RewardedShopOfferHelper::SetRewardedBadgeVisible(const Component* button, bool visible) {
    // The fallback to the first child below needs at least one child.
    if (!button || button->GetNode().ChildCount() == 0)
        return;
    Node* badge = button->GetNode().Find("RewardedIcon");
    (badge ? *badge : button->GetNode().Child(0)).SetActive(visible);
}

} // namespace peelbox
