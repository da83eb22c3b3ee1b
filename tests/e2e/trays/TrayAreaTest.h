#pragma once

#include "e2e/GameTest.h"
#include "game/level/GameManager.h"
#include "game/level/GameStateManager.h"
#include "game/trays/ColorTraySystem.h"
#include "game/trays/LevelState.h"

namespace peelbox {

class TapeView;

/// The real game scene, with ways to play it tape by tape and to read the tray area at a glance.
///
/// A colour is one letter of "ROYBNPGU", in the order of `TapeColorName`.
class TrayAreaTest : public GameTest {
protected:
    /// One that introduces no booster.
    static constexpr int PlainLevel = 9;

    struct Board {
        int level = PlainLevel;
        float peelSeconds = 0.3f;
    };

    /// Starts the game on a flat board of free tapes. They all cost nothing, so trays come in the order of the colours.
    void Play(std::string_view tapes, const Board& board);
    void Play(std::string_view tapes) { Play(tapes, {}); }

    /// Whether or not it can be seen.
    void TapMiddleOf(const TapeView& tape);
    /// Taps one resting tape of each of these colours, three frames apart.
    void Tap(std::string_view colors);

    /// As in "R2 O0 # _": colour and count, a locked place, a gap.
    static std::string Row();
    static std::string TemporaryTrays();
    /// As in "YB...#": tapes, free slots, a locked one.
    static std::string Queue();
    /// The level's tapes, counted where they are: on the model, queued, swept, in trays, or cleared.
    static int CountTapes();

    static GameManager& Level() { return *engine::Handle(GameManager::TryGetInstance()); }
    static ColorTraySystem& Trays() { return *engine::Handle(Level().GetColorTraySystem()); }
    static const LevelState& Counters() { return *Level().GetLevelState(); }
};

} // namespace peelbox
