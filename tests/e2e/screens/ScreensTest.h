#pragma once

#include "e2e/GameTest.h"
#include "game/data/profile/UserInfo.h"

namespace peelbox {

/// Reaches the game's screens as a player does.
class ScreensTest : public GameTest {
protected:
    /// It introduces no booster, has no offer due after it, and has enough colours to be lost.
    static constexpr int PlainLevel = 6;

    static UserInfo& User() { return UserInfo::Instance(); }

    void StartAtHome(int level = PlainLevel);
    /// From the home screen, until the level can be played.
    void Play();
    void WaitUntilPlayable();
    /// Taps a tape whose colour has no tray; false for none.
    bool TapTapeWithoutATray();
    /// Peels tapes that have no tray until the queue is full and "Revive" is up.
    void LoseTheLevel();
    void GiveUp();
    /// Peels a tape, and presses a button of the settings that then asks first.
    void AskToLeave(std::string_view button);

    /// Two taps on the same spot, a tenth of a second apart.
    void DoubleTap(std::string_view button);
    /// Whether a visible text is exactly this.
    bool ShowsExactly(std::string_view text) const { return engine::Contains(State().texts, text); }
};

} // namespace peelbox
