#pragma once

#include "engine/core/Object.h"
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
    /// Forgets the listeners.
    void Dispose() override;

    engine::Signal<>& OnFirebaseReady() { return _onFirebaseReady; }
    engine::Signal<>& OnConfigFetched() { return _onConfigFetched; }

private:
    engine::Signal<> _onFirebaseReady;
    engine::Signal<> _onConfigFetched;
};

class AdsService : public engine::Object, public BootServiceBase {
public:
    /// Null before `OnInitialize` and after `Dispose`.
    static AdsService* Instance();

    std::string_view ServiceName() const override { return "Ads"; }
    int Priority() const override { return 40; }
    engine::Routine OnInitialize() override;
    void Dispose() override;

    bool CanShowAds() const { return true; }
    bool IsInterstitialReady() const { return true; }
    bool IsRewardedReady() const { return true; }
    engine::Signal<>& OnAdsInitialized() { return _onAdsInitialized; }

private:
    engine::Signal<> _onAdsInitialized;
};

} // namespace peelbox
