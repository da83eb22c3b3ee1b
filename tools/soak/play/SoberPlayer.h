#pragma once

namespace engine {
class Random;
}

// A player who wants to get on with the game.
namespace peelbox {
class Playtest;
}

namespace peelbox::soak {

/// Taps a button, most likely one that leads towards a level.
void PressOnward(Playtest& game, engine::Random& dice);

/// Taps a free tape, turning the model if need be; if there is a choice, one that a tray waits for. Does nothing
/// outside a level.
void PeelSensibly(Playtest& game, engine::Random& dice);

/// Leaves whatever state the game is in, and plays until a tape has come off a model. Throws a `Failure` when that
/// cannot be done. It never gives up a level that is under way, so a level that takes no more taps is a failure.
void PlayOn(Playtest& game, engine::Random& dice);

} // namespace peelbox::soak
