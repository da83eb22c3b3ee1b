#pragma once

// All that a component's .cpp needs for its `ENGINE_COMPONENT`, whatever kinds of field it has.
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
