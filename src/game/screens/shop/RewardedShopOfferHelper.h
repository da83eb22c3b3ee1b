#pragma once

#include <string>

namespace engine {
class Component;
}

namespace peelbox {

struct StoreItem;

/// An offer's count of videos changed, or it was received: wherever it is shown, it should be drawn again.
struct OfferChangedEvent {};

/// The products that are paid for by watching videos, and the count of those watched, which the key-value store keeps.
class RewardedShopOfferHelper {
public:
    static constexpr int HiddenNoAdsProductId = 10501;
    static constexpr int HiddenNoAdsBundleProductId = 10502;
    static constexpr int FirstRewardedCoinPackProductId = 10503;
    static constexpr int LastRewardedCoinPackProductId = 10508;
    static constexpr int SpecialDealProductId = 10509;
    static constexpr std::string_view ProgressKeyPrefix = "rewarded_shop_offer_progress_";

    struct Progress {
        int currentProgress = 0;
        int requiredViews = 0;
        bool isCompleted = false;
    };

    RewardedShopOfferHelper() = delete;

    /// These are never shown.
    static bool IsRemovedOffer(int productId);
    static bool IsRewardedOffer(int productId);
    static int ResolveProductId(const StoreItem* item, int fallbackProductId = 0);

    /// Both are 0 for a product that is no rewarded offer.
    static int GetRequiredRewardedViews(int productId);
    static int GetCurrentProgress(int productId);
    /// Counts one video. Like `ResetProgress`, it saves at once.
    static Progress AddProgress(int productId);
    static void ResetProgress(int productId);
    static std::string GetProgressKey(int productId);

    /// The text of a rewarded offer's button; empty for any other product.
    static std::string GetDisplayLabel(const StoreItem* item, int fallbackProductId = 0);
    /// The badge is the button's child "RewardedIcon", or else its first.
    static void SetRewardedBadgeVisible(const engine::Component* button, bool visible);
};

} // namespace peelbox
