#pragma once

#include "engine/core/Signal.h"
#include "game/services/boot/BootServiceBase.h"

#include <string>

namespace peelbox {

class NetworkService : public BootServiceBase {};
class IAPService : public BootServiceBase {};
class AOAService : public BootServiceBase {};

class UMPService : public BootServiceBase {
public:
    void Configure(bool /*isDebug*/, const std::vector<std::string>& /*testDeviceIds*/) {}
};

/// Nothing is ever fetched, so every read answers its default.
class RemoteConfigService : public BootServiceBase {
public:
    bool GetBool(std::string_view /*key*/, bool fallback) const { return fallback; }
    int GetInt(std::string_view /*key*/, int fallback) const { return fallback; }
    std::string GetString(std::string_view /*key*/, std::string fallback) const { return fallback; }

    /// Copies this service's values into the stored settings, and marks the remote settings as ready and fetched.
    void ApplyConfig() const;
};

class AdsService : public BootServiceBase {
public:
    std::string_view ServiceName() const override { return "Ads"; }
    int Priority() const override { return 40; }
    engine::Routine Initialize() override;

    bool CanShowAds() const { return true; }
    bool IsInterstitialReady() const { return true; }
    bool IsRewardedReady() const { return true; }
    engine::Signal<>& OnAdsInitialized() { return _onAdsInitialized; }

private:
    engine::Signal<> _onAdsInitialized;
};

} // namespace peelbox
