/*
 * Writes the default configuration into the stored settings, and keeps track of the advert service
 * that is current. `ApplyConfig` reads through the service's getters, then marks Firebase as ready
 * if it has an instance. `AdsService` publishes itself in `OnInitialize` and withdraws in
 * `Dispose`.
 */
#include "game/services/boot/BootServices.h"

#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/QMData.h"

namespace peelbox {
namespace {

constexpr float AdsWarmUpSeconds = 0.1f;

constexpr std::pair<StoredSetting<int>, int> DefaultSettings[] = {
    {QMData::AdsIntervalTime, 60}, {QMData::NetIAPAndroid, 70},  {QMData::NetIAPIOS, 70},
    {QMData::LevelShowInter, 3},   {QMData::LevelShowBanner, 1},
};

struct StartedAdsService {
    engine::Handle<AdsService> instance;
};

} // namespace

void RemoteConfigService::ApplyConfig() const {
    // Overwrites whatever was stored: `GetInt` answers the fallback, so `AdsIntervalTime` becomes
    // 60 on each call.
    for (const auto& [setting, fallback] : DefaultSettings)
        setting.Set(GetInt(setting.key, fallback));
    QMData::IsRating.Set(GetBool("rating_popup", true));
    if (FirebaseManager* manager = FirebaseManager::TryGetInstance()) {
        manager->SetIsReady(true);
        manager->SetFetchRemoteConfigDone(true);
    }
}

void RemoteConfigService::Dispose() {
    _onFirebaseReady.Clear();
    _onConfigFetched.Clear();
}

AdsService* AdsService::Instance() {
    return engine::Service<StartedAdsService>().instance;
}

engine::Routine AdsService::OnInitialize() {
    // Set before the wait, so `Instance` already answers during the warm-up, ahead of the signal.
    engine::Service<StartedAdsService>().instance = this;
    co_await engine::RealSeconds(AdsWarmUpSeconds);
    _onAdsInitialized.Emit();
}

void AdsService::Dispose() {
    // Disposing of an older service must not withdraw a newer one that has taken its place.
    if (Instance() == this)
        engine::Service<StartedAdsService>().instance = nullptr;
}

} // namespace peelbox
