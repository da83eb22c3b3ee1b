#pragma once

#include "soundtool/Recipe.h"
#include "soundtool/Wave.h"

namespace peelbox {

/// One note held for `length` seconds, with its release. The same arguments always give the same samples.
Samples PlayNote(const Instrument& instrument, int key, double length, int sampleRate);

} // namespace peelbox
