#pragma once

#include "engine/core/Color.h"
#include "engine/core/Signal.h"

#include <string>
#include <string_view>

namespace peelbox {

enum class AdPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

/// What the advert service says about an advert.
struct AdEvent {
    enum class Kind { Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, RewardReceived };

    Kind kind = Kind::Loaded;
    /// The reward's label, or why it failed.
    std::string text;
};

/// The world's advert service. This one accepts every call and does nothing; install another to serve adverts.
class MediationService {
public:
    virtual ~MediationService() = default;

    virtual void Initialize(const engine::Action& onComplete) { onComplete(); }
    virtual void LoadRewarded(std::string_view /*unitId*/) {}

    virtual void CreateBanner(std::string_view /*unitId*/, AdPosition, engine::Color /*background*/) {}
    virtual void SetBannerParameter(std::string_view /*unitId*/, std::string_view /*key*/, std::string_view /*value*/) {
    }
    virtual void HideBanner(std::string_view /*unitId*/) {}
    virtual void DestroyBanner(std::string_view /*unitId*/) {}
    virtual float AdaptiveBannerHeight(float /*width*/) const { return 0; }

    engine::Signal<const AdEvent&>& RewardedEvents() { return _rewardedEvents; }
    engine::Signal<const AdEvent&>& BannerEvents() { return _bannerEvents; }

private:
    engine::Signal<const AdEvent&> _rewardedEvents;
    engine::Signal<const AdEvent&> _bannerEvents;
};

} // namespace peelbox
