#pragma once

#include <functional>

namespace engine {
class KeyValueStore;
}

namespace peelbox {
class Playtest;
}

// Short ways, by real taps, to the moments at which the game saves. Each starts the game, and calls
// `onArrival` shortly before the save.
namespace peelbox::soak {

using Errand = void (*)(Playtest& game, const std::function<void()>& onArrival);

/// Gives the player coins to spend, and puts them at `level`, which should be one that introduces nothing.
void PrepareForErrands(engine::KeyValueStore& store, int level);

/// Wins the level, and claims its coins.
void WinLevel(Playtest& game, const std::function<void()>& onArrival);
/// Pays coins for a booster in a level.
void BuyBooster(Playtest& game, const std::function<void()>& onArrival);
/// Takes an offer in the shop.
void BuyInShop(Playtest& game, const std::function<void()>& onArrival);

} // namespace peelbox::soak
