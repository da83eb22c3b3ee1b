#pragma once

#include "game/feedback/haptics/HapticPatternType.h"
#include "game/feedback/sound/SoundHandle.h"

#include <string_view>

// The short way to a sound or a vibration. Each does nothing while its manager does not exist.
namespace peelbox {

SoundHandle PlaySound(std::string_view id);
/// A little higher or lower each time, within the sound's own range.
SoundHandle PlayVariedSound(std::string_view id);
/// Goes on until the handle stops it.
SoundHandle PlayLoopingSound(std::string_view id);

void PlayHaptic(HapticPatternType type);

} // namespace peelbox
