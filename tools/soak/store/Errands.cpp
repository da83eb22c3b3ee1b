/*
 * Drives the game by button presses through a win or a purchase, until the holdings change. Each
 * errand waits for the start, goes to its place, calls `onArrival`, and presses a last button
 * until the change shows. The store is to be prepared before a game is started on it.
 */
#include "soak/store/Errands.h"

#include "engine/core/Lists.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "playtest/driver/Snapshot.h"
#include "playtest/driver/Solving.h"
#include "soak/harness/Jobs.h"
#include "soak/harness/Watching.h"

namespace peelbox::soak {

namespace {

void EnterLevel(Playtest& game) {
    WaitForStart(game);
    PressUntil(game, "Button Play", [] { return IsGameState(GameStateEnum::Playing); });
}

// `before` is captured once, ahead of the first press, so a gain and a loss both end the wait.
void PressUntilHoldingsChange(Playtest& game, std::string_view button) {
    PressUntil(game, button, [before = CurrentHoldings()] { return CurrentHoldings() != before; });
}

} // namespace

void PrepareForErrands(engine::KeyValueStore& store, int level) {
    SkipToLevel(store, level);
    store.SetInt("start_coin", 1);
    store.SetInt("save_user_coin", 1000);
    store.Flush();
}

// Arrival is on entering the level, so whatever is saved while solving comes after it.
void WinLevel(Playtest& game, const std::function<void()>& onArrival) {
    EnterLevel(game);
    onArrival();
    if (!SolveLevel(game).won)
        throw Failure("the level was not won: " + DescribeWhatShows());
    PressUntilHoldingsChange(game, "btnClaimCoinAlone");
}

void BuyBooster(Playtest& game, const std::function<void()>& onArrival) {
    EnterLevel(game);
    PressUntil(game, "addBtn", [] { return engine::Contains(OpenScreens(), "BuyBooster"); });
    onArrival();
    PressUntilHoldingsChange(game, "btnBuyByCoin");
}

void BuyInShop(Playtest& game, const std::function<void()>& onArrival) {
    WaitForStart(game);
    PressUntil(game, "Button Shop", [] { return FindButton("buyButton").has_value(); });
    onArrival();
    PressUntilHoldingsChange(game, "buyButton");
}

} // namespace peelbox::soak
