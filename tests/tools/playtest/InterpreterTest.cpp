/*
 * Sends text commands to an Interpreter that drives a real game, and checks the JSON replies. The
 * game does not start with the fixture but with the first "frames" command, so "store" can fill
 * the store before that. Ask parses a reply for a closer look, while Do demands the bare reply of
 * success from each line.
 */
#include "playtest/driver/Interpreter.h"

#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/TestFolders.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace peelbox {
namespace {

using namespace engine;

class InterpreterTest : public testing::Test {
protected:
    Json Ask(std::string_view line) { return Json::parse(interpreter.Run(line)); }

    // Compares the raw text, so a reply that carries more than "ok" fails here and belongs in Ask.
    void Do(std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines)
            EXPECT_EQ(interpreter.Run(line), R"({"ok":true})") << line;
    }

    // Must be declared before the interpreter, which is built on it; members are built in this
    // order and destroyed in reverse.
    Playtest game{{.launch = {{FixtureFolder(), AssetFolder(), GeneratedFolder()}, "Playground"}}};
    Interpreter interpreter{game};
};

TEST_F(InterpreterTest, RefusesBadCommandsAndGoesOn) {
    // 4294967296 is 2^32, one more than 32 bits can hold. The byte \xff is not valid UTF-8, yet
    // the reply to it must still parse as JSON.
    for (const char* line : {"", "dance", "\xff", "frames", "frames -1", "frames 1.5", "frames 1 2", "tap 1",
                             "tap nan 1", "move 1 1", "up", "away -1", "store", "store key 1.5", "store key 4294967296",
                             "store key unquoted", "press btnNone", "shot early.png", "quit now"}) {
        const Json answer = Ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // Refused lines such as "frames 1.5" must not have started the game on the way.
    EXPECT_FALSE(game.IsRunning());
    Do({"frames 2", "down 1 1"});
    // A second "down" before an "up" is refused, and the session still answers afterwards.
    EXPECT_EQ(Ask("down 2 2")["ok"], false);
    EXPECT_EQ(Ask("state")["scene"], "Playground");
}

TEST(InterpreterEndTest, AGameThatCannotStartEndsTheSessionWithItsFailure) {
    Playtest game{{.launch = {{FixtureFolder(), AssetFolder(), GeneratedFolder()}, "Nowhere"}}};
    Interpreter interpreter{game};
    // The missing scene does no harm until frames are asked for.
    EXPECT_EQ(interpreter.Run("store Level 3"), R"({"ok":true})");
    EXPECT_FALSE(interpreter.HasQuit());
    EXPECT_EQ(interpreter.Run("frames 1"), R"({"ok":false,"error":"the game's assets have no scene \"Nowhere\""})");
    EXPECT_TRUE(interpreter.HasQuit());
    EXPECT_EQ(interpreter.Failure(), R"(the game's assets have no scene "Nowhere")");
}

TEST_F(InterpreterTest, FillsTheStoreBeforeTheGameStarts) {
    Do({"store Level -12", R"(store Name "two words")"});
    EXPECT_EQ(Ask("store Level")["value"], -12);
    EXPECT_EQ(Ask("store Name")["value"], "two words");
    // An absent key is no error; its value is null.
    EXPECT_EQ(Ask("store Absent")["value"], Json());
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(InterpreterTest, TapsReachButtonsAtTheirPicturePixels) {
    Do({"frames 2"});
    const Json state = Ask("state");
    EXPECT_EQ(state["buttons"], Json::parse(R"([{"name": "btnBeep", "at": [100, 50]}])"));
    EXPECT_EQ(state["texts"], Json::array({"开始"}));
    EXPECT_EQ(state["errors"], 0);

    // 910 is 960 - 50, the button's place with the picture upside down. Silence here shows that y
    // is not flipped.
    Do({"tap 100 910"});
    EXPECT_EQ(Ask("log")["sounds"], Json::array());
    Do({"tap 100 50", "press btnBeep"});
    EXPECT_EQ(Ask("log")["sounds"], Json::array({"sfx_ui_button_click", "sfx_ui_button_click"}));
}

TEST_F(InterpreterTest, ShootsThePresentPictureThoughFramesAreNotDrawn) {
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/a shot.png";
    // The path holds a space and is not quoted.
    Do({"frames 2", "shot " + file});

    const Bitmap picture = DecodePng(ReadFile(file));
    ASSERT_EQ(picture.Size(), Size2(540, 960));
    // Red near y = 0 and blue near y = 959 also pin down which way up the picture is.
    EXPECT_EQ(picture.At(10, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(10, 950), (Color32{0, 0, 255, 255}));
}

TEST_F(InterpreterTest, PausesWhileAwayAndTellsOfQuitting) {
    struct Witness : Component {
        void OnPause(bool paused) override { LogInfo("paused {} at {:.0f}", paused, RealTime()); }
        void OnQuit() override { LogInfo("quit"); }
    };
    Do({"frames 60"});
    // Reading the log empties it, so the lines from the start are gone before the witness writes
    // its own.
    Ask("log");
    CreateNode("Witness").Add<Witness>();
    Do({"away 600", "quit"});
    // Sixty frames make one second, so the pause starts at 1 and ends at 1 + 600 = 601.
    EXPECT_EQ(Ask("log")["lines"], Json::array({"paused true at 1", "paused false at 601", "quit"}));
    EXPECT_TRUE(interpreter.HasQuit());
}

} // namespace
} // namespace peelbox
