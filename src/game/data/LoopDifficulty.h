/*
 * Grades the levels replayed in the loop; a sheet row's difficulty number is matched against these
 * values, which start at 0.
 */
#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

enum class LoopDifficulty { Normal, Hard, SuperHard };
ENGINE_ENUM(LoopDifficulty, Normal, Hard, SuperHard)

} // namespace peelbox
