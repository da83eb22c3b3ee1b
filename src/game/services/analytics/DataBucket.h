#pragma once

#include "engine/scene/World.h"
#include "game/data/ID.h"
#include "game/services/analytics/AnalyticsTypes.h"

#include <string_view>

namespace peelbox {

/// Where the game reports what the player does. Every report is accepted and dropped.
class DataBucket {
public:
    static DataBucket& Instance() { return engine::Service<DataBucket>(); }
    /// True once `Instance` has been used.
    static bool HasInstance() { return engine::World::Current().FindService<DataBucket>() != nullptr; }

    void LevelEnd(ResultType, ELoseBy) {}
    void UpdateWinStreak() {}
    void Progression() {}
    void UpdateCurrentGameLevel() {}
    void UpdateCurrentGameMode() {}

    void ResourceEarn(ID, int /*amount*/, ResourceEarnPlacement, ResourceEarnReason,
                      EResourceEarnPlacementDetail = EResourceEarnPlacementDetail::Null) {}
    void ResourceSpend(ID, int /*amount*/, ResourceSpendPlacement, ResourceSpendReason,
                       EResourceSpendPlacementDetail = EResourceSpendPlacementDetail::Null) {}
    void UpdateResource(ID) {}

    void IAPShow(IAPPlacement, IAPTriggerTypeEnum, std::string_view /*packName*/) {}
    void IAPPurchase(IAPPlacement, IAPTriggerTypeEnum, std::string_view /*packName*/, std::string_view /*sku*/) {}

    void FeatureOpen(EFeatureName) {}
    void FeatureEnd(EFeatureName) {}
    void SettingOpen(ESettingName, ESettingValue /*current*/) {}
    void SettingChange(ESettingName, ESettingValue /*previous*/, ESettingValue /*current*/) {}
    void TutorialStage(ETutorialName, ETutorialActionName, ID /*boosterId*/ = ID::Hammer,
                       bool /*checkBoosterId*/ = false) {}
};

} // namespace peelbox
