#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

/// The music has two names, and is saved as "BGM".
enum class AudioGroup { Master, Music, BGM = Music, SFX, Vehicle, UI };
ENGINE_ENUM(AudioGroup, Master, BGM, Music, SFX, Vehicle, UI)

} // namespace peelbox
