/*
 * Holds just the component's `ENGINE_COMPONENT` line; its behaviour is inline in the header.
 */
#include "engine/ui/input/EventTrigger.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(EventTrigger);

} // namespace engine
