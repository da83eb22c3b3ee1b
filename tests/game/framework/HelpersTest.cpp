#include "game/framework/DelayedCalls.h"
#include "game/framework/ListExtensions.h"
#include "game/framework/RandomChoices.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeStamps.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;

struct Lasting : PersistentSingleton<Lasting> {};
struct Local : Singleton<Local> {};

/// Asks for the singleton before that has woken.
struct EarlyBird : Component {
    int ExecutionOrder() const override { return -1; }
    void OnWake() override { Lasting::Instance(); }
};

using HelpersTest = WorldTest;

TEST_F(HelpersTest, TheFirstPersistentSingletonWinsAndTheLastLocalOne) {
    Node& node = CreateNode("First");
    node.SetActive(false);
    const Handle<Lasting> first = &node.Add<Lasting>();
    node.Add<EarlyBird>();
    node.SetActive(true);
    const Handle<Lasting> second = &CreateNode("Second").Add<Lasting>();
    CreateNode("Early").Add<Local>();
    const Local* last = &CreateNode("Late").Add<Local>();
    RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Local::TryGetInstance(), last);

    world->UnloadScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Lasting::TryGetInstance(), first);
    EXPECT_FALSE(Local::HasInstance());
}

TEST_F(HelpersTest, DelaysFollowTheirClockAndEndWithADisabledOwner) {
    Component* owner = &CreateNode("Owner").Add<Local>();
    std::vector<std::string> calls;
    world->SetTimeScale(0);
    DelayCall(owner, 0.5f, [&] { calls.emplace_back("game"); });
    DelayRealTimeCall(owner, 0.5f, [&] { calls.emplace_back("real"); });
    CallRepeat(owner, 0.4f, [&] { calls.emplace_back("again"); });
    RunSeconds(1);
    world->SetTimeScale(1);
    RunSeconds(1);
    owner->SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("real", "again", "game", "again"));
}

TEST_F(HelpersTest, StampsCountLocalTimeAsUniversal) {
    // Noon on a Thursday in universal time is one in the morning on Friday here.
    devices.clock.localOffsetSeconds = 13 * SecondsPerHour;
    EXPECT_EQ(GetTimeStamp() - GetTimeStampMidNight(), SecondsPerHour);
    EXPECT_EQ(GetTimeStampFromEndOfWeek() - GetTimeStampMidNight(), 3 * SecondsPerDay - 1);
    devices.clock.Advance(2 * SecondsPerDay);
    EXPECT_EQ(GetTimeStampFromEndOfWeek() - GetTimeStampMidNight(), 8 * SecondsPerDay - 1);

    EXPECT_EQ(TimeFormat(3599.9f), "59:59");
    EXPECT_EQ(TimeFormat(3725), "01:02:05");
    EXPECT_EQ(ConvertSecondToHour(25 * SecondsPerHour + 5), "1H5S");
}

TEST_F(HelpersTest, ListsWrapAndSharesAddUp) {
    std::vector list{1, 2, 3, 4};
    EXPECT_EQ(GetNext(list, 4), 1);
    EXPECT_EQ(GetPrevious(list, 1), 4);
    Move(list, 0, 2);
    EXPECT_THAT(list, ElementsAre(2, 3, 1, 4));

    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(RandomWeights(std::vector{0, 5, 0}), 1);
        const std::vector<int> shares = RandomQuantity(3, 2, 10);
        EXPECT_EQ(shares[0] + shares[1] + shares[2], 10);
        EXPECT_GE(shares[2], 6);
    }
}

} // namespace
} // namespace peelbox
