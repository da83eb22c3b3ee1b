/*
 * Checks what the player meets when a level opens: the HUD sliding in, the banner of a hard level,
 * the zoom slider, the label and the size of the model. Most tests use StartLevel to begin in
 * play, and those about the opening use LoadLevel and watch it unfold. The rest open levels in
 * unusual ways, such as without game data or without a model, and check where the player ends up.
 */
#include "e2e/GameTest.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/EventSystem.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/level/hud/LevelThumbnailItemUi.h"
#include "game/trays/LevelState.h"

namespace peelbox {
namespace {

using namespace engine;
using testing::Contains;

class LevelStartTest : public GameTest {
protected:
    static bool IsBannerUp() { return World::Current().FindNode("Danger/Banner") != nullptr; }
};

TEST_F(LevelStartTest, TheFirstLevelHasOnlyItsCounterWhichATapMoves) {
    StartLevel(1);
    const int total = State().totalTapes;
    EXPECT_EQ(Count(State().tapes), total);
    // Three tapes fill one tray, so 9 tapes would make 3 trays.
    EXPECT_EQ(Find<GameManager>().GetLevelState()->TotalEntities(), total / 3);
    EXPECT_FALSE(Shows("Level"));
    EXPECT_FALSE(CanPress("btnResetCamera"));

    ASSERT_TRUE(TapTape([](const TapeSnapshot&) { return true; }));
    Settle();
    EXPECT_TRUE(Shows("1/" + std::to_string(total)));
}

TEST_F(LevelStartTest, TheHudTakesNoTouchUntilItHasSlidIn) {
    LoadLevel(2);
    EXPECT_EQ(State().gameState, "Preparing");
    // While the level is being prepared, UI covers the middle of the screen and keeps touches from
    // the model.
    EXPECT_TRUE(Events().IsOverUi(ScreenSize() / 2.0f));
    WaitForState(GameStateEnum::Playing);
    EXPECT_TRUE(Shows("Level 2"));
    EXPECT_THAT(game.TakeSounds(), testing::Not(Contains("sfx_danger_level")));

    std::vector<int> thumbnails;
    for (const LevelThumbnailItemUi* thumbnail : FindAllInScene<LevelThumbnailItemUi>())
        thumbnails.push_back(thumbnail->Level());
    // The level played stands between its neighbours.
    EXPECT_THAT(thumbnails, testing::ElementsAre(1, 2, 3));
}

TEST_F(LevelStartTest, TheZoomSliderZoomsAndItsButtonResets) {
    StartLevel(2);
    const float usual = Camera::Main()->OrthographicSize();
    const Vec2 knob = ScreenToPicture(devices.display, World::Current().FindNode("zoomSlider")->Position());
    game.Drag(knob, knob - Vec2(0, 60));
    // A smaller orthographic size is a closer view.
    EXPECT_LT(Camera::Main()->OrthographicSize(), usual - 1);
    Press("btnResetCamera");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Camera::Main()->OrthographicSize(), usual);
}

TEST_F(LevelStartTest, AHardLevelBeginsOnlyAfterItsBannerWhichAReplayStartsAnew) {
    LoadLevel(10);
    WaitFor("the banner", IsBannerUp);
    EXPECT_THAT(game.TakeSounds(), Contains("sfx_danger_level"));
    EXPECT_NE(World::Current().FindNode("HardLevel"), nullptr);
    EXPECT_EQ(World::Current().FindNode("NormalLevel"), nullptr);

    // Replays with the first banner still up. It must go at once and a new one must come, with the
    // level waiting for the second.
    RunSeconds(1.8f);
    Find<GameManager>().ReplayLevel();
    EXPECT_FALSE(IsBannerUp());
    WaitFor("the second banner", IsBannerUp);
    EXPECT_EQ(State().gameState, "Preparing");
    WaitForState(GameStateEnum::Playing);
    EXPECT_FALSE(IsBannerUp());
}

TEST_F(LevelStartTest, ALoopLevelShowsItsNumberButLoadsAnAuthoredModel) {
    LoadLevel(1234);
    // The counters hold the number of the model that is loaded, while the label shows the level
    // the player has reached.
    EXPECT_EQ(Find<GameManager>().GetLevelState()->Level(), UserLevelInfo::Instance().RealLevel());
    WaitFor("the label", [this] { return Shows("Level 1234"); });
}

TEST_F(LevelStartTest, OpenedWithoutGameDataItGoesThroughTheEntryScene) {
    game.Options().launch.scene = "Game";
    WaitForScene("Entry");
    EXPECT_EQ(CountLogLines("redirect to 'Entry'"), 1);
    // The scene gave way before it set up a level, for which the data was not there yet.
    EXPECT_EQ(CountLogLines("[GameManager.InitializeLevel]"), 0);
    StartLevel(1);
}

TEST_F(LevelStartTest, AMissingModelIsAnErrorAndLeadsHomeFreeOfCharge) {
    StartLevel(2);
    const int energy = State().energy;
    Find<GameManager>().InitializeLevel(9999);
    // Takes the expected error out of the log while counting it.
    EXPECT_EQ(TakeErrors("no model for level 9999"), 1);
    WaitForScene("Home");
    EXPECT_EQ(State().energy, energy);
}

TEST_F(LevelStartTest, ANarrowScreenShowsTheModelJustAsWide) {
    StartLevel(1);
    const float width = Camera::Main()->ViewSizeAt(1).x;
    // Changes the display while the level runs, so the camera has to adapt without a reload.
    devices.display.size = {540, 1260};
    EXPECT_FLOAT_EQ(Camera::Main()->ViewSizeAt(1).x, width);
}

} // namespace
} // namespace peelbox
