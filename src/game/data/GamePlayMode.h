/*
 * Lists the modes of play, whose names become part of the play-history keys.
 */
#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

enum class GamePlayMode { Normal, Challenge, Endless };
ENGINE_ENUM(GamePlayMode, Normal, Challenge, Endless)

} // namespace peelbox
