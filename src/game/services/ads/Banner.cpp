/*
 * Creates a banner through the mediation service, under the unit id of a MediationManager found
 * among its parents, and then keeps it hidden. The stored id names the banner in the later calls.
 * ShowBanner hides it and announces that no banner is showing, and buying the removal of adverts
 * destroys it.
 */
#include "game/services/ads/Banner.h"

#include "engine/assets/Registration.h"
#include "engine/core/Log.h"
#include "game/framework/Events.h"
#include "game/services/ads/MediationManager.h"

namespace peelbox {
namespace {

constexpr engine::Color Background{0.1176f, 0.2901f, 0.4078f, 1};
// An id of five characters or fewer, including the empty one before initialization, counts as no
// banner to destroy.
constexpr std::size_t ShortestUnitId = 6;

MediationService& Adverts() {
    return engine::Service<MediationService>();
}

void PublishBannerEvent(bool showBanner) {
    engine::Bus().Publish(AdBannerEvent{.showBanner = showBanner});
}

} // namespace

ENGINE_COMPONENT(Banner);

void Banner::InitializeBannerAds(bool isAdaptive, AdPosition position) {
    const auto* manager = GetNode().FindInParents<MediationManager>();
    // Leaving here once initialized also keeps OnAdEvent from being connected twice.
    if (IsInit() || !manager || manager->BannerUnitId().empty())
        return;
    _bannerAdUnitId = manager->BannerUnitId();
    Adverts().CreateBanner(_bannerAdUnitId, position, Background);
    Adverts().SetBannerParameter(_bannerAdUnitId, "adaptive_banner", isAdaptive ? "true" : "false");
    Adverts().BannerEvents().Connect(this, &Banner::OnAdEvent);
}

void Banner::ShowBanner(bool /*isEnable*/, bool /*isCache*/) {
    if (!IsInit())
        return;
    Adverts().HideBanner(_bannerAdUnitId);
    PublishBannerEvent(false);
}

void Banner::OnBuyNoAdsEvent(bool boughtNoAds) {
    if (!boughtNoAds || _bannerAdUnitId.size() < ShortestUnitId)
        return;
    Adverts().HideBanner(_bannerAdUnitId);
    Adverts().DestroyBanner(_bannerAdUnitId);
}

// Worked out from the screen's width, so it needs no created banner.
float Banner::GetBannerHeight() const {
    return Adverts().AdaptiveBannerHeight(engine::ScreenSize().x);
}

void Banner::OnAdEvent(const AdEvent& event) {
    if (event.kind == AdEvent::Kind::Loaded)
        engine::LogInfo("Banner ad loaded");
    else if (event.kind == AdEvent::Kind::LoadFailed)
        engine::LogInfo("Banner ad load failed: {}", event.text);
}

} // namespace peelbox
