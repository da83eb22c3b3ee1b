#pragma once

#include "engine/core/Log.h"
#include "playtest/driver/Playtest.h"

namespace peelbox::soak {

/// Keeps the error lines, and drops the rest of the log, for as long as it lives.
class ErrorLines {
public:
    ErrorLines();

    /// Those since the last call, one to a line.
    std::string Take() { return std::exchange(_lines, {}); }
    /// Throws a `Failure` that quotes them, if there are any.
    void RequireNone();

private:
    std::string _lines;
    engine::LogSink _sink;
};

/// What a player has earned, and must never lose to a restart. Energy is left out, since it goes with the clock.
struct Holdings {
    int level = 0;
    int coins = 0;
    int hammers = 0;
    int scissors = 0;
    int brooms = 0;

    bool operator==(const Holdings&) const = default;
};

/// Nothing until the profile is loaded.
std::optional<Holdings> CurrentHoldings();
std::string Describe(const Holdings& holdings);

/// For the game with its own content.
PlaytestOptions ShippedGame(std::uint64_t seed);
/// Makes the store that of a player who is past the tutorial and has come to `level`.
void SkipToLevel(engine::KeyValueStore& store, int level);

/// The scene, the screens and the buttons in reach, for a failure's text.
std::string DescribeWhatShows();
/// Throws a `Failure` when `condition` does not come to hold within half a minute of play.
void WaitFor(Playtest& game, std::string_view what, const std::function<bool()>& condition);
/// Until the loading scene has made way for Home or a level.
void WaitForStart(Playtest& game);
/// Taps the button as often as it takes, whenever it is in reach, until `condition` holds.
void PressUntil(Playtest& game, std::string_view button, const std::function<bool()>& condition);

} // namespace peelbox::soak
