/*
 * Checks where a remote setting is read from and when tracking events go out. Lookups go through
 * QMData, and their answers change once FirebaseManager has started, so values are read before and
 * after that start. Events pass through SDKManager and appear as log lines, which the tests count.
 * The devices of the test world decide what is saved and whether the network can be reached.
 */
#include "engine/assets/Template.h"
#include "game/services/analytics/SDKManager.h"
#include "game/services/remote/FirebaseManager.h"
#include "game/services/remote/QMData.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using RemoteSettingsTest = WorldTest;

TEST_F(RemoteSettingsTest, ReadsTheStoreThenTheManagersAssetThenTheFallback) {
    engine::Resources().AddFile("QM_RemoteConfig.json", R"({"data": [{"variableName": "both", "defaultValue": "1"}]})");
    engine::Resources().AddFile("remoteconfig/RemoteConfigData.json", R"({"data": [
        {"variableName": "both", "defaultValue": " +2 "}, {"variableName": "on", "defaultValue": "TRUE"},
        {"variableName": "junk", "defaultValue": "12abc"}, {"variableName": "list", "defaultValue": "[4, 5]"},
        {"variableName": "empty"}]})");
    // No manager exists yet, so the answer is the fallback's " +2 ". Spaces and a plus sign around
    // a number are accepted.
    EXPECT_EQ(QMData::GetIntData("both"), 2);
    FirebaseManager::Instance();
    RunFrames();
    EXPECT_EQ(QMData::GetIntData("both"), 1);
    // The text "1" is a number but not a true flag.
    EXPECT_FALSE(QMData::GetBoolData("both"));
    // A number must fill the whole text: "12abc" gives 0, not 12.
    EXPECT_EQ(QMData::GetIntData("junk"), 0);

    EXPECT_TRUE(QMData::GetBoolData("on"));
    QMData::SetBoolData("on", false);
    EXPECT_FALSE(QMData::GetBoolData("on"));

    // A listed entry without a default reads as empty text, while an unlisted name gives no value
    // at all.
    EXPECT_EQ(QMData::GetStringData("empty"), "");
    EXPECT_EQ(QMData::GetStringData("unlisted"), std::nullopt);
    QMData::SetBoolData("unlisted", true);
    EXPECT_FALSE(devices.store.Has("unlisted"));
    // The failed read and the refused write log one line each.
    EXPECT_EQ(CountLogLines("[QM] not found!unlisted"), 2);

    EXPECT_THAT(QMData::GetJsonData<std::vector<int>>("list"), testing::ElementsAre(4, 5));
    EXPECT_TRUE(QMData::GetJsonData<std::vector<int>>("junk").empty());
    EXPECT_EQ(CountLogLines("[QM] Failed to parse remote json 'junk'"), 1);
}

TEST_F(RemoteSettingsTest, TheShippedEconomyGivesNothingAwayAndAWinBuysABooster) {
    for (const char* price : {"hammer_price", "scissors_price", "broom_price", "heart_price", "revive_first",
                              "revive_second", "revive_third"})
        EXPECT_GT(QMData::GetIntData(price), 0) << price;
    // One win of any difficulty must pay for at least one hammer.
    for (const char* reward : {"win_coin_normal", "win_coin_hard", "win_coin_superhard"})
        EXPECT_GE(QMData::GetIntData(reward), QMData::GetIntData("hammer_price")) << reward;
    // Both shipped files must agree, or prices would change at the moment the manager takes over
    // from the fallback.
    EXPECT_EQ(engine::Resources().Require<QMRemoteConfig>("QM_RemoteConfig"),
              engine::Resources().Require<QMRemoteConfig>(QMData::FallbackRemoteConfigPath));
}

TEST_F(RemoteSettingsTest, EventsAndTheFetchWaitForTheNetwork) {
    // Set before the manager is created, so that it starts offline.
    devices.network.reachable = false;
    const FirebaseManager& manager = FirebaseManager::Instance();
    RunFrames(3);
    SDKManager::AddTrackingEvent("tapped", {{"count", 1}});
    SDKManager::AddTrackingEvent("tapped", {{"count", 2}, {"won", true}});
    engine::CreateNode("Tracking").Add<SDKManager>().PushWinLevelFirebase(5);
    EXPECT_FALSE(manager.IsFetchRemoteConfigDone());
    EXPECT_EQ(CountLogLines("tapped") + CountLogLines("win_level"), 0);

    devices.network.reachable = true;
    RunFrames();
    EXPECT_TRUE(manager.IsFetchRemoteConfigDone());
    EXPECT_EQ(CountLogLines("win_level_005"), 1);
    // Both events waited under one name, and the later one took the earlier one's place: count=2
    // goes out, count=1 does not.
    EXPECT_EQ(CountLogLines("tapped"), 1);
    EXPECT_EQ(CountLogLines("tapped [count=2, won=True]"), 1);
}

TEST_F(RemoteSettingsTest, TheShippedManagersSurviveASecondStartAndNeverUseTheNetwork) {
    const auto services = engine::Resources().Require<engine::Template>("Prefabs/Services");
    services->Instantiate().Destroy();
    RunFrames();
    const int nodes = world->NodeCount();
    const engine::Handle<FirebaseManager> first = FirebaseManager::TryGetInstance();
    services->Instantiate().Destroy();
    RunSeconds(30);
    // A second start must leave as many nodes as the first, although the handle to the first
    // manager has gone empty and another instance serves.
    EXPECT_EQ(world->NodeCount(), nodes);
    EXPECT_FALSE(first);
    ASSERT_TRUE(FirebaseManager::HasInstance());
    EXPECT_TRUE(FirebaseManager::Instance().IsFetchRemoteConfigDone());
    EXPECT_TRUE(devices.network.probed.empty());
}

} // namespace
} // namespace peelbox
