/*
 * Checks how presses on the screen pick a tape and start its roll, and how a roll locks and
 * unlocks the boosters. The fixture builds one small level before a scripted camera and turns
 * world points into screen points. These go either straight to the manager's search or through the
 * input device and whole frames. Lock events are gathered from the bus in order, so a test can
 * compare the whole sequence.
 */
#include "game/tape/TapeManager.h"

#include "engine/render/Camera.h"
#include "game/framework/Events.h"
#include "game/tape/model/TapeLayerManager.h"
#include "support/WorldTest.h"

namespace peelbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Seen from the front, 100 pixels to a unit: "Long" lies across the middle, under "Short" at its right end.
class TapeManagerTest : public WorldTest {
protected:
    TapeManagerTest() {
        engine::Bus().Subscribe<EvLockUseBooster>(&listener,
                                                  [this](const auto& event) { locks.push_back(event.isLock); });
        RunFrames();
    }

    engine::Vec2 At(float x, float y) const { return camera.WorldToScreenPoint({x, y, 0}); }

    std::vector<std::string> CandidatesAt(float x, float y) const {
        std::vector<std::string> names;
        for (const TapeManager::Pick& pick : manager->FindCandidates(At(x, y)))
            names.push_back(pick.tape->Name());
        return names;
    }

    // Holds the press for two frames and lets one more see the release. At 8 units a second, a
    // roll has covered at most 0.4 of Long's 4 units by then.
    void Tap(float x, float y) {
        devices.input.Down(At(x, y));
        RunFrames(2);
        devices.input.Up();
        RunFrames();
    }

    // Declared before the listener and so destroyed after it, because the handler writes here.
    std::vector<bool> locks;
    /// Ends before the world does, whose end unlocks the boosters once more.
    engine::Object listener;
    engine::Camera& camera = *Instantiate(R"({"tag": "MainCamera", "position": [0, 0, -10],
        "Camera": {"orthographic": true, "orthographicSize": 9.6}})")
                                  .Get<engine::Camera>();
    // The camera looks along z from -10, so a smaller z is nearer: Short at -0.1 lies before Long
    // at 0, and Wall at -1 before Hidden, whose local 1 makes 0 in the world.
    engine::Handle<TapeManager> manager = Instantiate(R"({
        "TapeManager": {"enableRuntimeClickPeel": true, "clickRayDistance": 50, "peelUnitsPerSecond": 8},
        "TapeLayerManager": {},
        "children": [
          {"name": "Wall", "position": [0, -2, -1], "BoxCollider": {}, "children": [
            {"name": "Hidden", "position": [0, 0, 1], "BoxCollider": {"size": [0.5, 0.5, 0.01]}, "TapeView": {}}]},
          {"name": "Tape_GlobalRoot", "children": [
            {"name": "Long", "BoxCollider": {"size": [4, 0.5, 0.01]},
             "TapeView": {"colorId": "Blue", "tapeWidth": 0.5, "higherOverlappingTapes": ["Short"],
                          "path": {"clickPoints": [[-2, 0, 0], [2, 0, 0]]}}},
            {"name": "Short", "position": [1.5, 0, -0.1], "BoxCollider": {"size": [0.5, 2, 0.01]},
             "TapeView": {"lowerOverlappedTapes": ["Long"], "relatedCartongs": ["Wall"]}}]}]})")
                                              .Get<TapeManager>();
    TapeView& blocked = *manager->GetNode().FindDescendant("Long")->Get<TapeView>();
};

TEST_F(TapeManagerTest, APressPicksTheTapeThatMostOfItsRaysHit) {
    EXPECT_THAT(CandidatesAt(0, 0.35f), ElementsAre("Long")) << "a near miss";
    EXPECT_THAT(CandidatesAt(0, 0.4f), IsEmpty());
    EXPECT_THAT(CandidatesAt(1.2f, 0), ElementsAre("Long"));
    EXPECT_THAT(CandidatesAt(1.3f, 0), ElementsAre("Short"));
    // Long's edge at y 0.25 is 0.1 away, Short's at x 1.25 only 0.05.
    EXPECT_THAT(CandidatesAt(1.2f, 0.35f), ElementsAre("Short"));
    EXPECT_THAT(CandidatesAt(0, -2), IsEmpty()) << "no tap passes through a carton";
}

TEST_F(TapeManagerTest, ABlockedTapeRollsFromTheNearerEndAndLocksTheBoostersUntilItHits) {
    EXPECT_THAT(manager->ColorSP(), ElementsAre(testing::Field(&TapeManager::ColorSPData::sp, 0),
                                                testing::Field(&TapeManager::ColorSPData::sp, 1)));
    // This is 1 unit from the path's start and 3 from its end. The later tap at 0.5 is 2.5 from
    // the start and 1.5 from the end, so it rolls the other way.
    Tap(-1, 0);
    EXPECT_FALSE(blocked.PeelFromEnd());
    EXPECT_THAT(locks, ElementsAre(true));
    EXPECT_THAT(CandidatesAt(1.2f, 0), IsEmpty()) << "it is busy, and the tape that fewer rays hit is not meant";

    ASSERT_TRUE(RunUntil([&] { return locks.size() > 1; }));
    // Short begins at x 1.25, which is 3.25 of 4 units, or 0.81, along the path.
    EXPECT_GT(blocked.PeelProgress(), 0.6f);
    ASSERT_TRUE(RunUntil([&] { return !manager->IsTapeAnimating(&blocked); }));
    Tap(0.5f, 0);
    EXPECT_TRUE(blocked.PeelFromEnd());
}

TEST_F(TapeManagerTest, BoostersAreNotLeftLockedByARollThatLosesItsLevel) {
    Tap(-1, 0);
    manager->GetNode().Destroy();
    RunFrames();
    EXPECT_THAT(locks, ElementsAre(true, false));
}

TEST_F(TapeManagerTest, ItsRecordsCanBeRebuiltFromTheRegistry) {
    auto& registry = *manager->GetNode().Get<TapeLayerManager>();
    registry.RebuildFromChildren();
    manager->RebuildFromLayerManager(registry);
    ASSERT_EQ(manager->Objects().size(), 1u);
    std::vector<std::string> holders;
    for (const TapeView* tape : manager->Objects()[0].tapes)
        holders.push_back(tape->Name());
    EXPECT_THAT(holders, ElementsAre("Hidden", "Short"));

    // Added after the rebuild, so the report has to read the tape's current list. Short both
    // overlaps Long and holds the wall, yet the expected sp is 2, not 3.
    blocked.OverlappedBlockers().push_back(manager->Objects()[0].obj);
    manager->DebugLogBlockedStates();
    EXPECT_EQ(CountLogLines("Long color=Blue blocked=True sp=2\n  objectWall => blockers=2, foreignSp=2"), 1);
}

} // namespace
} // namespace peelbox
