/*
 * Serves as the key by which patterns are looked up, and lists the same names again for the
 * engine's macro so that the log can print them.
 */
#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

/// The moments that can be felt.
enum class HapticPatternType {
    ItemDisabled,
    ButtonClicked,
    ResourceCollected,
    InvalidMove,
    PopupOpened,
    EntityReached,
    UseBooster,
    LoseGame,
    WinGame,
    RestartGame,
    TearTape,
    ClickTape,
    ReviveBooster,
    ClickBoosterHammer,
    ClickBoosterScissors,
    ClickBoosterBroom,
    Tape,
    TrayComplete,
};
// A new value has to be entered here as well as in the enum.
ENGINE_ENUM(HapticPatternType, ItemDisabled, ButtonClicked, ResourceCollected, InvalidMove, PopupOpened, EntityReached,
            UseBooster, LoseGame, WinGame, RestartGame, TearTape, ClickTape, ReviveBooster, ClickBoosterHammer,
            ClickBoosterScissors, ClickBoosterBroom, Tape, TrayComplete)

} // namespace peelbox
