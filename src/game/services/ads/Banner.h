#pragma once

#include "engine/scene/Component.h"
#include "game/services/ads/MediationService.h"

namespace peelbox {

/// The wrapper for the banner, which is never shown.
class Banner : public engine::Component {
public:
    /// Only once, and only when the manager has a banner unit.
    void InitializeBannerAds(bool isAdaptive, AdPosition position);
    /// Hides the banner, whatever is asked.
    void ShowBanner(bool isEnable, bool isCache);
    void OnBuyNoAdsEvent(bool boughtNoAds);

    bool IsShow() const { return false; }
    float GetBannerHeight() const;

private:
    bool IsInit() const { return !_bannerAdUnitId.empty(); }
    void OnAdEvent(const AdEvent& event);

    std::string _bannerAdUnitId;
};

} // namespace peelbox
