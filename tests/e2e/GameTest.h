#pragma once

#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "game/level/GameStateManager.h"
#include "playtest/driver/Playtest.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/TemporaryFolder.h"
#include "support/TestLog.h"

#include <gmock/gmock.h>

namespace peelbox {

/// The whole game, played through its real input path. It starts with the first frame, so a test can fill the store and
/// set the devices before that. A wait that runs out throws, which ends the test and says what was on screen.
class GameTest : public testing::Test {
protected:
    /// In seconds of the game's clock.
    static constexpr float Patience = 30;

    GameTest();
    void TearDown() override { game.Quit(); }

    void RunFrames(int count = 1) { game.RunFrames(count); }
    void RunSeconds(float seconds);
    /// False when `condition` does not come to hold in time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float maxSeconds = Patience);

    void WaitFor(std::string_view what, const std::function<bool()>& condition, float maxSeconds = Patience);
    /// Until the scene is loaded and its start hooks have run.
    void WaitForScene(std::string_view name);
    /// Until that screen is on top and stands still.
    void WaitForScreen(std::string_view name);
    void WaitForNoScreen();

    /// Waits until a tap reaches the button of that name and it stands still, and taps it.
    void Press(std::string_view button);
    bool CanPress(std::string_view button) const { return FindButton(button).has_value(); }
    bool IsOpen(std::string_view screen) const { return engine::Contains(OpenScreens(), screen); }
    /// Whether a visible text contains `part`.
    bool Shows(std::string_view part) const;
    Snapshot State() const { return TakeSnapshot(); }

    /// Starts the game with the tutorial done, goes to that level by the shortest way, and waits until it is loaded.
    void LoadLevel(int level);
    /// The same, until it can be played.
    void StartLevel(int level);
    void WaitForState(GameStateEnum state);
    /// Taps a tape that is not blocked and that `accepts` likes, turning the model until one shows. False for none.
    bool TapTape(const std::function<bool(const TapeSnapshot&)>& accepts);
    /// Until no tape, tray or part moves.
    void Settle();

    void Away(double seconds) { game.Away(seconds); }
    /// Quits, and starts again on the same store `secondsLater`.
    void Restart(double secondsLater = 0);

    /// The first `T` in the scene, active or not.
    template <class T>
    T& Find() const {
        return *engine::Handle<T>(engine::FindInScene<T>(engine::Inactive::Include));
    }

    TemporaryFolder dataFolder;
    Playtest game;
    engine::ScriptedDevices& devices = game.Devices();
};

} // namespace peelbox
