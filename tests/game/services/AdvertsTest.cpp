/*
 * Checks how adverts are requested, answered and paid for, with a scripted host or mediation
 * service in place of a real one. Callbacks append to a string or set a flag, which shows who was
 * answered, how often and in what order. Other tests cover the level at which a rating is offered
 * and the order in which ad units are loaded.
 */
#include "game/data/profile/UserInfo.h"
#include "game/framework/Core.h"
#include "game/services/Constant.h"
#include "game/services/GameService.h"
#include "game/services/ads/MediationService.h"
#include "game/services/ads/Rewarded.h"
#include "game/services/remote/QMData.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using AdvertsTest = WorldTest;
using Call = engine::ScriptedHost::MethodCall;

TEST_F(AdvertsTest, TheHostsAnswerPaysTheLatestRequestOnce) {
    devices.host.hasActivity = true;
    // With test mode off and an activity present, requests really go to the host.
    Instantiate(R"({"Constant": {"isTest": false}, "RewardNode": {}})");
    std::string paid;
    Constant::Instance().OpenVideo([&] { paid += "first"; });
    // Both requests reach the host, but the second callback replaces the first, which is then
    // never paid.
    Constant::Instance().OpenVideo([&] { paid += "second"; });
    Constant::Instance().ChangeState(HostState::PopupOpened);
    EXPECT_EQ(paid, "");
    EXPECT_THAT(devices.host.calls,
                testing::ElementsAre(Call{"openVideo", ""}, Call{"openVideo", ""}, Call{"changeState", "5"}));

    devices.host.MessageReceived().Emit("RewardSuccess");
    // The first answer used up the callback, so a repeated one pays nothing.
    devices.host.MessageReceived().Emit("RewardSuccess");
    EXPECT_EQ(paid, "second");
}

TEST_F(AdvertsTest, TestModePaysAtOnceAndTellsTheHostNothing) {
    // An activity is available here, so the empty call list below is due to test mode alone.
    devices.host.hasActivity = true;
    bool paid = false;
    GameService::Instance().ShowAdRewarded([&](bool success) { paid = success; }, "");
    Constant::Instance().ChangeState(HostState::HomeShown);
    EXPECT_TRUE(paid);
    EXPECT_TRUE(devices.host.calls.empty());
    EXPECT_EQ(CountLogLines("placement=unknown"), 1);
}

TEST_F(AdvertsTest, ABreakAnswersAfterASecondAndDropsRequestsMeanwhile) {
    std::string answered;
    GameService::Instance().TriggerAdInter([&](bool) { answered += "first"; }, false, "level_win");
    GameService::Instance().TriggerAdInter([&](bool) { answered += "second"; }, false, "level_win");
    RunSeconds(0.9f);
    EXPECT_EQ(answered, "");
    // At 2.9 s a request that had merely been queued would have been answered too; the second one
    // was dropped.
    RunSeconds(2);
    EXPECT_EQ(answered, "first");
    EXPECT_FALSE(Core::IsNoMoreScreen());
}

TEST_F(AdvertsTest, AnOfferIsDueAtItsLevelUnlessThePlayerHasTakenIt) {
    const GameService& service = GameService::Instance();
    // Read from the configuration, so the test holds whichever level is set there.
    const int level = QMData::GetIntData("show_rating_popup");
    EXPECT_TRUE(service.CheckWillShowRatingPopup(level));
    EXPECT_FALSE(service.CheckWillShowRatingPopup(level + 1));
    UserInfo::Instance().SetHasReviewed(true);
    EXPECT_FALSE(service.CheckWillShowRatingPopup(level));
}

TEST_F(AdvertsTest, FailedLoadsTryEachUnitOnceAndStop) {
    struct Recorder : MediationService {
        // Records the unit and reports no result, which leaves the test to emit each failure
        // itself.
        void LoadRewarded(std::string_view unitId) override { loaded += unitId; }
        std::string loaded;
    };
    // The cast is valid because Install returns the service just handed to it, which is a
    // Recorder.
    auto& service = static_cast<Recorder&>(world->Install<MediationService>(std::make_unique<Recorder>()));
    Instantiate(R"({"MediationManager": {"rewardedUnitIds": ["a", "b"]}, "Rewarded": {}})")
        .Get<Rewarded>()
        ->InitializeRewardedAds();
    // Initializing has already requested "a". This failure moves on to "b", and the next one finds
    // no unit left and loads nothing.
    service.RewardedEvents().Emit({AdEvent::Kind::LoadFailed});
    service.RewardedEvents().Emit({AdEvent::Kind::LoadFailed});
    EXPECT_EQ(service.loaded, "ab");

    Instantiate(R"({"Rewarded": {}})").Get<Rewarded>()->InitializeRewardedAds();
    EXPECT_EQ(TakeErrors("Rewarded Ad Unit ID is null or empty"), 1);
}

} // namespace
} // namespace peelbox
