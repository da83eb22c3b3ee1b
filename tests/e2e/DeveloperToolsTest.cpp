/*
 * Checks the tools for developers: the cheat and tuning panels, the level demo, the tween scene
 * and the smoke test of the home scene. Launch options are set before the first frame, since the
 * game starts with it. The panel tests type into real input fields and then read the profile, the
 * log or the devices, mostly to see that bad input is refused or limited and leaves the last good
 * value in place.
 */
#include "e2e/GameTest.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/input/TextInput.h"
#include "engine/ui/layout/RectTransform.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/devtools/TweenTestScript.h"
#include "game/devtools/smoke/HomeSceneSmokeTestDriver.h"
#include "game/level/touch/CustomTouchController.h"

namespace peelbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DeveloperToolsTest : public GameTest {
protected:
    // Holds for each test here; those that play as an ordinary player switch it off again before
    // their first frame.
    DeveloperToolsTest() { game.Options().launch.developerTools = true; }

    static engine::Node* FindNode(std::string_view name) { return engine::World::Current().FindNode(name); }

    /// Taps the field, deletes what it holds, and types.
    void Fill(std::string_view field, std::string_view text) {
        const engine::Node& node = *engine::Handle<engine::Node>(FindNode(field));
        game.Tap(ScreenToPicture(devices.display, node.Get<engine::RectTransform>()->ScreenCenter()));
        // The length is read once, before the first key, because the text shrinks as the keys are
        // handled.
        for (std::size_t left = node.Get<engine::TextInput>()->GetText().size(); left > 0; --left)
            devices.input.PressKey("Backspace");
        devices.input.Type(std::string(text));
        // Gives the field time to take in the keys before the caller reads a result or presses a
        // button.
        RunFrames(3);
    }
};

TEST_F(DeveloperToolsTest, APlayerNeverSeesThePanels) {
    game.Options().launch.developerTools = false;
    StartLevel(2);
    EXPECT_EQ(FindNode("CheatPanel"), nullptr);
    EXPECT_EQ(FindNode("TuningPanel"), nullptr);
}

TEST_F(DeveloperToolsTest, TheCheatPanelActsOnWhatCanBeReadAndKeepsTheLevelInRange) {
    StartLevel(2);
    Press("btnCheat");
    const int coins = UserInfo::Instance().Coin();
    Press("btnAddCoin");
    EXPECT_EQ(CountLogLines("CheatTools coinInput is empty."), 1);
    Fill("coinInput", "500");
    Press("btnAddCoin");
    // Exactly 500 more, so the press with the empty field added nothing.
    EXPECT_EQ(UserInfo::Instance().Coin(), coins + 500);

    // Two additions of the largest int would wrap to a negative balance in plain int arithmetic;
    // the balance has to stay near the top instead.
    Fill("coinInput", "2147483647");
    Press("btnAddCoin");
    Press("btnAddCoin");
    EXPECT_GT(UserInfo::Instance().Coin(), 2'000'000'000);

    // The rows build on each other: "12a" is refused and leaves level 2, -4 is raised to 1, and
    // one step back stays there. The largest int is cut to a billion, and one step on stays there
    // too.
    for (const auto& [typed, button, level] : {std::tuple("12a", "btnSetLevel", 2),
                                               {"-4", "btnSetLevel", 1},
                                               {"1", "btnPreviousLevel", 1},
                                               {"2147483647", "btnSetLevel", 1'000'000'000},
                                               {"1", "btnNextLevel", 1'000'000'000}}) {
        Fill("levelInput", typed);
        Press(button);
        EXPECT_EQ(UserLevelInfo::Instance().Level(), level) << typed << " " << button;
    }

    devices.vibrator.played.clear();
    // The pattern is expected to play even with the player's vibration setting off.
    UserInfo::Instance().Settings().vibration = false;
    // The empty item makes the whole pattern invalid, so of the two presses just the second one
    // plays.
    Fill("hapticInput", "0,,100");
    Press("btnSetHaptic");
    Fill("hapticInput", "0,100");
    Fill("hapticAmpInput", "7");
    Press("btnSetHaptic");
    // The lone 7 does not reach the steps, which carry 0 and 255.
    ASSERT_EQ(devices.vibrator.played.size(), 1u);
    EXPECT_THAT(devices.vibrator.played[0].steps,
                ElementsAre(engine::VibrationStep{0, 0}, engine::VibrationStep{100, 255}));

    // Two numbers call for one amplitude here, so giving two is reported as a mismatch.
    Fill("hapticTapeInput", "10,60");
    Fill("hapticTapeAmpInput", "1,2");
    Press("btnSetHapticTape");
    EXPECT_EQ(CountLogLines("Amplitude array length mismatch: expected 1, got 2"), 1);

    Press("btnOnLose");
    WaitForScreen("Revive");
}

TEST_F(DeveloperToolsTest, TheTuningPanelStoresSensibleNumbersOnly) {
    StartLevel(2);
    Press("btnTuning");
    const CustomTouchController& touch = Find<CustomTouchController>();
    // Too large a value is cut to 1 here, whereas the 50000 rays further down are refused and the
    // earlier 5 stays.
    Fill("directionSmoothingInput", "1.5");
    EXPECT_EQ(touch.Tuning().directionSmoothing, 1);
    EXPECT_EQ(CountLogLines("DirectionSmoothing: 1"), 1);

    Fill("zoomSpeedInput", "4");
    Fill("zoomSpeedInput", "nan");
    Fill("zoomSpeedInput", "inf");
    EXPECT_EQ(touch.ZoomSpeed(), 4);
    Fill("raysPerAxisInput", "5");
    Fill("raysPerAxisInput", "50000");
    EXPECT_EQ(touch.RaysPerAxis(), 5);
}

TEST_F(DeveloperToolsTest, TheLevelDemoWrapsAround) {
    game.Options().launch.scene = "dev/LevelDemo";
    // One step back lands on Level_4 and one step on returns to Level_2, so the list is joined at
    // its ends.
    Press("prevBtn");
    EXPECT_TRUE(FindNode("Level_4") && !FindNode("Level_2"));
    Press("nextBtn");
    EXPECT_TRUE(FindNode("Level_2") && !FindNode("Level_4"));
}

TEST_F(DeveloperToolsTest, TheTweensPassTheirOwnChecksAndFailWhenDisturbed) {
    game.Options().launch.scene = "dev/TweenTest";
    RunFrames(3);
    const TweenTestScript& script = Find<TweenTestScript>();
    // The full run starts by itself, and its button is out of reach until it is over.
    EXPECT_FALSE(CanPress("btnRunAll"));
    WaitFor("the full run", [&] { return !script.IsTesting(); });
    EXPECT_EQ(script.TestsPassed(), 8);

    Press("btn1");
    // Long enough for the tween to be under way when all tweens are killed, so the object is
    // stranded away from its start.
    RunSeconds(0.5f);
    engine::KillAllTweens();
    RunSeconds(2);
    EXPECT_EQ(TakeErrors("✗ 位置移动测试失败 - 对象未返回原位"), 1);
    // The totals go on from the full run: its 8 passes stay, and the disturbed test adds one
    // failure.
    EXPECT_TRUE(Shows("通过: 8 | 失败: 1"));
}

TEST_F(DeveloperToolsTest, TheSmokeTestFailsWhenAButtonIsCovered) {
    game.Options().launch.developerTools = false;
    game.Store().SetInt("save_progress_level", 2);
    WaitForScene("Home");
    const auto& driver = engine::CreateNode("SmokeTest").Add<HomeSceneSmokeTestDriver>();
    // Also ends when the driver completes early, so a failure before the win does not use up the
    // whole minute.
    WaitFor("the first win", [&] { return IsOpen("Win") || driver.Completed(); }, 60);

    engine::Node& banner = engine::CreateNode("Banner");
    // The high order puts the banner above the win screen, where its image covers the continue
    // button. The report names that image as what blocks it.
    banner.Add<engine::Canvas>().SetSortingOrder(5000);
    engine::CreateNode("Advert", &banner).Add<engine::Image>();
    WaitFor("the report", [&] { return driver.Completed(); });
    EXPECT_TRUE(driver.Failed());
    EXPECT_THAT(
        driver.Report(),
        HasSubstr("Home smoke test failed: std::runtime_error: Win continue button is blocked by Advert.\n- Loaded"));
}

} // namespace
} // namespace peelbox
