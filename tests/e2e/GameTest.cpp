/*
 * Drives the game for the end-to-end tests: it runs frames until a condition holds, finds buttons
 * and tapes in snapshots, and taps them. Nearly every helper rests on WaitFor, which counts in
 * frames of the game's clock and throws with a description of the screen when time runs out. The
 * store must be filled before the first frame, so LoadLevel writes its keys before it waits for
 * anything.
 */
#include "e2e/GameTest.h"

#include "engine/assets/SceneLoader.h"
#include "engine/ui/input/EventSystem.h"
#include "game/framework/Core.h"
#include "game/framework/stack/ScreenManager.h"
#include "game/trays/ColorTraySystem.h"
#include "support/TestFolders.h"

#include <fmt/format.h>

namespace peelbox {

using namespace engine;

namespace {

// Rounds instead of cutting off, so a product that falls just short of a whole number does not
// lose a frame.
int FramesIn(float seconds) {
    return RoundToInt(seconds * Playtest::FramesPerSecond);
}

// No manager counts as still, so a scene without one does not hold up a wait.
bool AreScreensStill() {
    const auto* stack = FindInScene<ScreenManager>(Inactive::Include);
    return !stack || (!stack->IsAnyScreenLoading() && !stack->IsAnyScreenAnimating());
}

std::string DescribeWhatShows() {
    const Snapshot state = TakeSnapshot();
    std::vector<std::string> buttons;
    buttons.reserve(state.buttons.size());
    for (const ButtonSnapshot& button : state.buttons)
        buttons.push_back(button.name);
    return fmt::format("scene {}, game state {}, screens [{}], buttons [{}]", state.scene, state.gameState,
                       fmt::join(state.screens, ", "), fmt::join(buttons, ", "));
}

} // namespace

GameTest::GameTest() : game({.launch = {.contentFolders = {FixtureFolder(), AssetFolder(), GeneratedFolder()}}}) {
    // `dataFolder` is declared before `game`, so it is destroyed after it and the folder outlives
    // the game that writes there.
    devices.store.folder = dataFolder.Path();
}

void GameTest::RunSeconds(float seconds) {
    game.RunFrames(FramesIn(seconds));
}

bool GameTest::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    return game.RunUntil(condition, FramesIn(maxSeconds));
}

void GameTest::WaitFor(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    if (!RunUntil(condition, maxSeconds))
        throw std::runtime_error(fmt::format("waited in vain for {}: {}", what, DescribeWhatShows()));
}

void GameTest::WaitForScene(std::string_view name) {
    WaitFor(name, [name] { return Scenes().ActiveScene() == name; });
    // One more frame lets the start hooks of the new scene run.
    RunFrames();
}

void GameTest::WaitForScreen(std::string_view name) {
    WaitFor(name, [name] {
        // The last name in the list is the screen on top.
        const std::vector<std::string> screens = OpenScreens();
        return !screens.empty() && screens.back() == name && AreScreensStill();
    });
}

void GameTest::WaitForNoScreen() {
    WaitFor("all screens to close", [] { return OpenScreens().empty() && AreScreensStill(); });
}

void GameTest::Press(std::string_view button) {
    // A button that only sways or pulses is still enough.
    constexpr float StillPixelsPerFrame = 2;
    std::optional<Vec2> point;
    WaitFor(button, [&] {
        // Stores the new point and hands back the one from the check before. The first check
        // therefore never passes, and a button that gets covered in between has to be found twice
        // again.
        const std::optional<Vec2> before = std::exchange(point, FindButton(button));
        return before && point && glm::distance(*before, *point) < StillPixelsPerFrame && AreScreensStill();
    });
    game.Tap(point.value_or(Vec2()));
}

bool GameTest::Shows(std::string_view part) const {
    return std::ranges::any_of(VisibleTexts(),
                               [part](const std::string& text) { return text.find(part) != std::string::npos; });
}

void GameTest::LoadLevel(int level) {
    devices.store.SetInt("save_progress_level", level);
    devices.store.SetInt("save_user_tutorial_done", 1);
    devices.store.SetInt("tut_game_play", 1);
    // Level 1 is waited for directly; the others come up in Home first, and the game scene is
    // loaded from there.
    if (level > 1) {
        WaitForScene("Home");
        Core::Load("Game");
    }
    WaitFor("the level", [] {
        const auto* trays = FindInScene<ColorTraySystem>();
        return trays && trays->IsInited();
    });
}

void GameTest::StartLevel(int level) {
    LoadLevel(level);
    WaitForState(GameStateEnum::Playing);
    // The last of the HUD is still sliding in, under its mask.
    RunSeconds(0.5f);
    Settle();
}

void GameTest::WaitForState(GameStateEnum state) {
    WaitFor(EnumName(state), [state] { return IsGameState(state); });
}

bool GameTest::TapTape(const std::function<bool(const TapeSnapshot&)>& accepts) {
    constexpr int MostTurns = 24;
    // A place to hold the model by while turning it: a tenth of the way across and three quarters
    // of the way down.
    const Vec2 grip = Vec2(devices.display.size) * Vec2(0.1f, 0.75f);
    for (int turn = 0; turn < MostTurns; ++turn) {
        bool exists = false;
        for (const TapeSnapshot& tape : State().tapes) {
            if (tape.blocked || !accepts(tape))
                continue;
            // The tape matches but may not show from this side, so turning can help. With no match
            // at all the search ends at once.
            exists = true;
            if (tape.at) {
                game.Tap(*tape.at);
                return true;
            }
        }
        if (!exists)
            break;
        // Two sideways drags, then one vertical: 24 turns make 16 and 8, so the model is seen from
        // varied sides.
        game.Drag(grip, grip + (turn % 3 == 2 ? Vec2(0, -90) : Vec2(90, 0)), 6);
        Settle();
    }
    return false;
}

void GameTest::Settle() {
    // One quiet frame proves nothing, and the queue is reported only after several.
    constexpr int QuietFrames = 8;
    int quiet = 0;
    WaitFor("things to come to rest", [&] {
        // Any movement starts the count again, so it takes nine quiet checks in a row to pass.
        quiet = IsBusy() || !IsModelAtRest() ? 0 : quiet + 1;
        return quiet > QuietFrames;
    });
}

void GameTest::Restart(double secondsLater) {
    game.Quit();
    // The time passes between quitting and starting, so the game meets it as time spent closed.
    game.Away(secondsLater);
    game.Start();
}

} // namespace peelbox
