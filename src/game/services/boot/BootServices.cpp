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

} // namespace

void RemoteConfigService::ApplyConfig() const {
    for (const auto& [setting, fallback] : DefaultSettings)
        setting.Set(GetInt(setting.key, fallback));
    QMData::IsRating.Set(GetBool("rating_popup", true));
    if (FirebaseManager* manager = FirebaseManager::TryGetInstance()) {
        manager->SetIsReady(true);
        manager->SetFetchRemoteConfigDone(true);
    }
}

engine::Routine AdsService::Initialize() {
    co_await engine::RealSeconds(AdsWarmUpSeconds);
    _onAdsInitialized.Emit();
}

} // namespace peelbox
