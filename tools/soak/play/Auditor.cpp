/*
 * Checks the running game for states that must not occur, and tallies what the play came across.
 * CheckFrame runs the checks first, so a frame that fails one is not counted. Holdings, screens
 * and level events are compared with the last frame through members that std::exchange swaps for
 * the new value as it hands back the old one. CheckHoldings needs the game state of the previous
 * frame, so it must come before CountLevelEvents, which replaces it.
 */
#include "soak/play/Auditor.h"

#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "game/data/profile/UserInfo.h"
#include "game/data/profile/UserLevelInfo.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/tape/TapeManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"
#include "playtest/driver/Snapshot.h"

#include <fmt/format.h>

#include <algorithm>

namespace peelbox::soak {

using namespace engine;

namespace {

void CheckBalances() {
    const auto* user = World::Current().FindService<UserInfo>();
    if (!user)
        return;
    for (const auto& [id, held] : user->Resources().Entries()) {
        // Written as a negation so that NaN fails too, since NaN >= 0 is false.
        if (!(held.value >= 0))
            throw Failure(fmt::format("the balance of resource {} is {}", id, held.value));
    }
}

/// Those in the queue, on the broom and in trays, cleared ones included.
int CountRoutedTapes(const ColorTraySystem& trays, const LevelState& counters) {
    int count = trays.CurrentQueueCount() + trays.SweptTapeCount() + counters.EntitiesReached() * TapesPerTray;
    for (const auto* row : {&trays.ActiveTrays(), &trays.TemporaryTrays()}) {
        for (const ColorTraySystem::Tray& tray : *row) {
            // EntitiesReached already covers the tapes of a cleared tray; one that still stands in
            // its row would be counted twice.
            const bool isCleared = tray->IsFull() && !tray->IsWaitingTape();
            count += isCleared ? 0 : tray->CurrentTapeCount();
        }
    }
    return count;
}

void CheckTapes() {
    GameManager* level = GameManager::TryGetInstance();
    const ColorTraySystem* trays = level ? level->GetColorTraySystem() : nullptr;
    if (!trays || !trays->IsInited() || !level->GetLevelState() || !level->GetTapeManager())
        return;
    const LevelState& counters = *level->GetLevelState();
    const int onModel = level->GetTapeManager()->GetRemainingTapeCount();
    // A bare model is granted its missing trays, whose tapes may still be in the queue.
    const bool isWon = IsGameState(GameStateEnum::Win);
    const int routed = isWon ? counters.CompletedTapes() : CountRoutedTapes(*trays, counters);
    // With 30 tapes in all and 18 on the model, 12 must be routed and 12 counted. Once won,
    // `routed` is the counter itself, so what is left to check is that the model is empty and the
    // counter has reached the total.
    if (routed != counters.CompletedTapes() || onModel + routed != counters.TotalTapes() || (isWon && onModel > 0)) {
        throw Failure(fmt::format("of {} tapes, {} are on the model, {} are routed and {} are counted: {}",
                                  counters.TotalTapes(), onModel, routed, counters.CompletedTapes(),
                                  DescribeWhatShows()));
    }
}

} // namespace

void Auditor::CheckFrame(Playtest& game) {
    CheckLog();
    CheckBalances();
    CheckHoldings();
    CheckTapes();
    CheckScreens();

    ++_tally["frames"];
    CountLevelEvents();
    for (const std::string& sound : game.TakeSounds()) {
        if (constexpr std::string_view Booster = "sfx_booster_"; sound.starts_with(Booster))
            ++_tally["booster " + sound.substr(Booster.size())];
    }
}

void Auditor::CheckHoldings() {
    const std::optional<Holdings> now = CurrentHoldings();
    // The last holdings and the restart flag stay as they are until the profile is loaded, so the
    // first loaded frame after a restart is compared with the last one before it.
    if (!now)
        return;
    // With no earlier holdings, `before` equals `now`, and nothing below is reported.
    const Holdings before = std::exchange(_holdings, now).value_or(*now);
    if (std::exchange(_isRestarting, false) && *now != before)
        throw Failure(fmt::format("a restart turned {} into {}", Describe(before), Describe(*now)));
    // From level 7 only 8 may follow. `_gameState` is still that of the last frame, so the level
    // may rise in the frame that brings the win, but not once the win has been seen.
    if (now->level != before.level && (now->level != before.level + 1 || _gameState == "Win"))
        throw Failure(fmt::format("level {} was followed by level {}", before.level, now->level));
    if (now->coins < before.coins)
        ++_tally["payments"];
}

void Auditor::CheckScreens() {
    const std::vector<std::string> before = std::exchange(_screens, OpenScreens());
    if (_screens == before)
        return;
    for (const std::string& screen : _screens) {
        if (!Contains(before, screen))
            ++_tally["screen " + screen];
    }
    const auto isOpen = [this](std::string_view screen) { return Contains(_screens, screen); };
    const auto isOpenTwice = [this](const std::string& screen) { return std::ranges::count(_screens, screen) > 1; };
    if (std::ranges::any_of(_screens, isOpenTwice) || (isOpen("Win") && (isOpen("Revive") || isOpen("Lose"))))
        throw Failure(fmt::format("these screens are open together: {}", fmt::join(_screens, ", ")));
}

void Auditor::CountLevelEvents() {
    const GameManager* level = GameManager::TryGetInstance();
    const LevelState* counters = level ? level->GetLevelState() : nullptr;
    // Without a level the count falls to 0, and a fall adds nothing: 12 to 15 adds 3, 15 to 0 adds
    // none.
    const int completed = counters ? counters->CompletedTapes() : 0;
    if (const int before = std::exchange(_completedTapes, completed); completed > before)
        _tally["tapes"] += completed - before;

    const GameStateManager* states = GameStateManager::TryGetInstance();
    const std::string_view before = std::exchange(_gameState, states ? EnumName(states->CurrentState()) : "");
    if (_gameState == before)
        return;
    // Lose to Playing with tapes already completed is a revive, and has to be tested before the
    // plain Playing case, which would count it as a level begun.
    if (_gameState == "Win")
        ++_tally["wins"];
    else if (_gameState == "Lose")
        ++_tally["losses"];
    else if (_gameState == "Playing" && before == "Lose" && completed > 0)
        ++_tally["revives"];
    else if (_gameState == "Playing")
        ++_tally[UserLevelInfo::Instance().IsLoopLevel() ? "loop levels begun" : "levels begun"];
}

} // namespace peelbox::soak
