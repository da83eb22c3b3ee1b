/*
 * Numbers the tape colours from 1, so 0 names no colour and the last value equals TapeColorCount.
 */
#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

enum class TapeColorName { Red = 1, Orange, Yellow, Blue, Brown, PinkLight, Green, Purple };
ENGINE_ENUM(TapeColorName, Red, Orange, Yellow, Blue, Brown, PinkLight, Green, Purple)

constexpr int TapeColorCount = 8;

} // namespace peelbox
