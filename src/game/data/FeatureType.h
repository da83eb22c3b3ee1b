#pragma once

#include "engine/core/Describe.h"

namespace peelbox {

/// What the home screen can offer in a popup of its own accord.
enum class FeatureType { Daily, Lucky, Online, NoAdsBundles, StarterPack, Weekly, Profile, Rating };
ENGINE_ENUM(FeatureType, Daily, Lucky, Online, NoAdsBundles, StarterPack, Weekly, Profile, Rating)

} // namespace peelbox
