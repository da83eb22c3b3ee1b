#pragma once

#include "game/services/QMSingleton.h"
#include "game/services/ads/AdPlacement.h"

#include <vector>

namespace peelbox {

/// Heads the wrappers of the advert formats, which lie on its node or below it. `Instance` yields none, so the game
/// skips its banner requests and lays its screens out without one.
class MediationManager : public QMSingleton<MediationManager> {
public:
    void ShowInterstitials(bool isResume, const AdCallback& callback, std::string_view placement);
    void ShowRewarded(const AdCallback& callback, std::string_view placement);
    bool IsInterstitialReady() const { return true; }
    bool IsInterstitialDelay() const { return false; }
    bool IsRewardedAvailable() const { return true; }

    void InitBanner() {}
    void ShowBanner(bool /*show*/) {}
    void HideBanner() {}
    bool IsBannerShowing() const { return false; }
    bool IsBannerAvailable() const { return false; }
    bool IsAdaptiveBanner() const { return false; }

    const std::vector<std::string>& RewardedUnitIds() const { return _rewardedUnitIds; }
    const std::string& BannerUnitId() const { return _bannerUnitId; }

private:
    std::vector<std::string> _rewardedUnitIds;
    std::string _bannerUnitId;

    ENGINE_FIELDS(MediationManager, QMSingleton<MediationManager>, _rewardedUnitIds, _bannerUnitId)
};

} // namespace peelbox
