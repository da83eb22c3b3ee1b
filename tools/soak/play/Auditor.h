#pragma once

#include "soak/harness/Jobs.h"
#include "soak/harness/Watching.h"

namespace peelbox::soak {

/// Checks, after every frame, what must hold whatever the player does, and counts what the play has reached.
class Auditor {
public:
    explicit Auditor(Tally& tally) : _tally(tally) {}

    /// Throws a `Failure`.
    void CheckFrame(Playtest& game);
    /// The first holdings that the new game shows must be the last that the old one did.
    void ExpectRestart() { _isRestarting = true; }
    void CheckLog() { _errors.RequireNone(); }

private:
    void CheckHoldings();
    void CheckScreens();
    void CountLevelEvents();

    Tally& _tally;
    ErrorLines _errors;
    std::optional<Holdings> _holdings;
    std::vector<std::string> _screens;
    std::string_view _gameState;
    int _completedTapes = 0;
    bool _isRestarting = false;
};

} // namespace peelbox::soak
