/*
 * Covers the small helpers that the rest of the game builds on: singletons, component lookups,
 * delayed calls, time stamps, conversion to canvas rectangles, object pools and list functions.
 * Handles are used where an object may be destroyed, because they then test as false instead of
 * dangling. The clock, the time scale and the scene are set by hand, so the expected values can be
 * worked out exactly.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/framework/ComponentExtensions.h"
#include "game/framework/DelayedCalls.h"
#include "game/framework/ListExtensions.h"
#include "game/framework/RandomChoices.h"
#include "game/framework/Singleton.h"
#include "game/framework/TimeStamps.h"
#include "game/framework/helpers/ObjectConversion.h"
#include "game/framework/helpers/ObjectPoolManager.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::ElementsAre;

// These two differ only in their base, which decides whether the first or the last instance wins
// and whether it outlives its scene.
struct Lasting : PersistentSingleton<Lasting> {};
struct Local : Singleton<Local> {};

/// Asks for the singleton before that has woken.
struct EarlyBird : Component {
    // Puts this ahead of Lasting on the same node, although it is added after it.
    int ExecutionOrder() const override { return -1; }
    void OnWake() override { Lasting::Instance(); }
};

using HelpersTest = WorldTest;

TEST_F(HelpersTest, TheFirstPersistentSingletonWinsAndTheLastLocalOne) {
    Node& node = CreateNode("First");
    // Kept inactive while the components are added, so they wake together and in execution order
    // once the node is switched on.
    node.SetActive(false);
    const Handle<Lasting> first = &node.Add<Lasting>();
    node.Add<EarlyBird>();
    node.SetActive(true);
    const Handle<Lasting> second = &CreateNode("Second").Add<Lasting>();
    CreateNode("Early").Add<Local>();
    const Local* last = &CreateNode("Late").Add<Local>();
    RunFrames();
    // The later Lasting has been destroyed, whereas the later Local below takes over from the
    // earlier one.
    EXPECT_FALSE(second);
    EXPECT_EQ(Local::TryGetInstance(), last);

    world->UnloadScene();
    ASSERT_TRUE(first);
    EXPECT_EQ(Lasting::TryGetInstance(), first);
    EXPECT_FALSE(Local::HasInstance());
}

TEST_F(HelpersTest, ComponentsAreToggledAndFoundBelowANode) {
    Node& root = Instantiate(R"({"Image": {}, "children": [{"active": false, "RectTransform": {}}]})");
    auto* added = AddOrRemoveComponent<Image>(&root.Child(0));
    // The root's own Image is left out, and the one on the inactive child is found.
    ASSERT_THAT(GetComponentsInChildrenWithoutParent<Image>(&root), ElementsAre(added));
    SetActiveSafe(added, false);
    EXPECT_FALSE(added->IsEnabled());

    // The same call takes the Image away again and returns null.
    EXPECT_EQ(AddOrRemoveComponent<Image>(&root.Child(0)), nullptr);
    EXPECT_TRUE(GetComponentsInChildrenWithoutParent<Image>(&root).empty());
}

TEST_F(HelpersTest, DelaysFollowTheirClockAndEndWithADisabledOwner) {
    Component* owner = &CreateNode("Owner").Add<Local>();
    std::vector<std::string> calls;
    // For the first second only the real-time call can run.
    world->SetTimeScale(0);
    DelayCall(owner, 0.5f, [&] { calls.emplace_back("game"); });
    DelayRealTimeCall(owner, 0.5f, [&] { calls.emplace_back("real"); });
    CallRepeat(owner, 0.4f, [&] { calls.emplace_back("again"); });
    RunSeconds(1);
    world->SetTimeScale(1);
    RunSeconds(1);
    // By now the repeat has run at 0.4 and 0.8 seconds of game time. The next would come at 1.2,
    // but its owner is disabled.
    owner->SetEnabled(false);
    RunSeconds(1);
    EXPECT_THAT(calls, ElementsAre("real", "again", "game", "again"));
}

TEST_F(HelpersTest, StampsCountLocalTimeAsUniversal) {
    // Noon on a Thursday in universal time is one in the morning on Friday here.
    devices.clock.localOffsetSeconds = 13 * SecondsPerHour;
    // The local clock shows 01:00 on Friday, so one hour has passed since local midnight.
    EXPECT_EQ(GetTimeStamp() - GetTimeStampMidNight(), SecondsPerHour);
    // From Friday's midnight to the last second of Sunday is three days less one second.
    EXPECT_EQ(GetTimeStampFromEndOfWeek() - GetTimeStampMidNight(), 3 * SecondsPerDay - 1);
    devices.clock.Advance(2 * SecondsPerDay);
    // It is Sunday now, and the end meant is that of the following Sunday: eight days from this
    // midnight, less one second.
    EXPECT_EQ(GetTimeStampFromEndOfWeek() - GetTimeStampMidNight(), 8 * SecondsPerDay - 1);

    // Fractions are cut off, not rounded up to an hour, and hours appear only when there are some.
    EXPECT_EQ(TimeFormat(3599.9f), "59:59");
    EXPECT_EQ(TimeFormat(3725), "01:02:05");
    // Hours run past 24 without turning into days, and a part that is zero is left out.
    EXPECT_EQ(ConvertSecondToHour(25 * SecondsPerHour + 5), "1H5S");
}

TEST_F(HelpersTest, ARectangleIsLaidOverAnImageOrOverABoxInTheWorld) {
    Instantiate(R"({"tag": "MainCamera", "position": [0, 0, -10],
        "Camera": {"orthographic": true, "orthographicSize": 9.6}})");
    const Node& root = Instantiate(R"({"Canvas": {}, "children": [{"RectTransform": {}},
        {"scale": 2, "RectTransform": {"anchor": "left", "position": [140, 50], "size": [100, 30]}, "Image": {}}]})");
    RunFrames();
    const Canvas& canvas = *root.Get<Canvas>();
    RectTransform& cover = RectOf(root.Child(0));
    const auto expectCover = [&](Vec2 position, Vec2 size) {
        EXPECT_LT(glm::distance(cover.AnchoredPosition(), position), 0.1f);
        EXPECT_LT(glm::distance(cover.Size(), size), 0.1f);
    };
    ConvertUIImageToUI(*root.Child(1).Get<Image>(), cover, canvas, {10, 0});
    // The scale of 2 turns 100 by 30 into 200 by 60, and the padding adds 10 to the width. The
    // position is counted from the middle of the canvas, so 140 from the left edge becomes -400.
    expectCover({-400, 50}, {210, 60});
    EXPECT_LT(glm::distance(GetRectTransformCenterWorldPosition(&cover), RectOf(root.Child(1)).WorldCenter()), 0.1f);

    Bounds box;
    box.Add(Vec3(1, 1, 0));
    box.Add(Vec3(3, 2, 1));
    Convert3DObjectToUI(box, cover, canvas, {}, {0, 5});
    // One world unit covers 100 canvas units here. The box is 2 by 1 around (2, 1.5), which gives
    // 200 by 100 at (200, 150), and the offset raises it by 5.
    expectCover({200, 155}, {200, 100});
}

TEST_F(HelpersTest, PoolHoldersOutliveTheSceneOnlyWhenAskedTo) {
    const auto holderOf = [&](std::string_view json) {
        return Handle(Instantiate(json).Get<ObjectPoolManager>()->Holder(PoolType::SoundFX));
    };
    const Handle<Node> local = holderOf(R"({"ObjectPoolManager": {}})");
    const Handle<Node> lasting = holderOf(R"({"ObjectPoolManager": {"keepAcrossScenes": true}})");
    world->UnloadScene();
    EXPECT_FALSE(local);
    // The kept holder can still be found by its path after the scene has gone.
    EXPECT_EQ(lasting, world->FindNode("ObjectPools/SoundFX"));
    EXPECT_TRUE(lasting);
}

TEST_F(HelpersTest, ListsWrapAndSharesAddUp) {
    std::vector list{1, 2, 3, 4};
    EXPECT_EQ(GetNext(list, 4), 1);
    EXPECT_EQ(GetPrevious(list, 1), 4);
    Move(list, 0, 2);
    // The item is taken out first and then put in at index 2 of what is left.
    EXPECT_THAT(list, ElementsAre(2, 3, 1, 4));

    for (int draw = 0; draw < 20; ++draw) {
        EXPECT_EQ(RandomWeights(std::vector{0, 5, 0}), 1);
        const std::vector<int> shares = RandomQuantity(3, 2, 10);
        EXPECT_EQ(shares[0] + shares[1] + shares[2], 10);
        // The first two shares are at most 2 each, so at least 10 - 2 - 2 = 6 is left for the
        // last. The draws are random, hence the twenty rounds.
        EXPECT_GE(shares[2], 6);
    }
}

} // namespace
} // namespace peelbox
