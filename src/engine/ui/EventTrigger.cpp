/*
 * Registers EventTrigger as a component, which is all that happens here.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/assets/Registration.h"

namespace engine {

ENGINE_COMPONENT(EventTrigger);

} // namespace engine
