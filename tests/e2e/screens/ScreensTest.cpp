/*
 * Steps shared by the screen tests, each of which ends by waiting for a known state, so that the
 * next can press buttons at once. StartAtHome comes first, Play leads into a level, and
 * LoseTheLevel and GiveUp then take it to its end.
 */
#include "e2e/screens/ScreensTest.h"

namespace peelbox {

using namespace engine;

void ScreensTest::StartAtHome(int level) {
    // The save is written before the wait for the home scene, so that the game starts from it.
    devices.store.SetInt("save_progress_level", level);
    devices.store.SetInt("save_user_tutorial_done", 1);
    WaitForScene("Home");
    RunSeconds(1);
}

void ScreensTest::Play() {
    Press("Button Play");
    WaitForScene("Game");
    WaitUntilPlayable();
}

void ScreensTest::WaitUntilPlayable() {
    WaitForState(GameStateEnum::Playing);
    WaitFor("the HUD", [this] { return CanPress("Button Settings"); });
    Settle();
}

bool ScreensTest::TapTapeWithoutATray() {
    const std::vector<TraySnapshot> trays = State().trays;
    return TapTape([&](const TapeSnapshot& tape) {
        return std::ranges::find(trays, tape.color, &TraySnapshot::color) == trays.end();
    });
}

void ScreensTest::LoseTheLevel() {
    while (IsGameState(GameStateEnum::Playing)) {
        // Tapes without a tray fill the queue; when none is left, any tape keeps the level moving.
        if (!TapTapeWithoutATray() && !TapTape([](const TapeSnapshot&) { return true; }))
            break;
        Settle();
    }
    WaitForScreen("Revive");
    RunSeconds(0.5f);
}

void ScreensTest::GiveUp() {
    Press("btnX");
    WaitFor("the warning", [this] { return Shows("真的要放弃吗"); });
    DoubleTap("btnX");
    WaitForScreen("Lose");
}

void ScreensTest::AskToLeave(std::string_view button) {
    TapTape([](const TapeSnapshot&) { return true; });
    Settle();
    Press("Button Settings");
    Press(button);
    WaitForScreen("YouSure");
}

void ScreensTest::DoubleTap(std::string_view button) {
    WaitFor(button, [&] { return CanPress(button); });
    // Until it has stopped moving.
    RunSeconds(0.5f);
    // The spot is looked up once, so the second tap lands there even if the first removes the
    // button.
    const Vec2 point = FindButton(button).value_or(Vec2());
    game.Tap(point);
    RunFrames(3);
    game.Tap(point);
}

} // namespace peelbox
