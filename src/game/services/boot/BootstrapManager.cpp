/*
 * Registers the boot registry as an engine component; its behaviour is inline in the header.
 */
#include "game/services/boot/BootstrapManager.h"

#include "engine/assets/Registration.h"

namespace peelbox {

ENGINE_COMPONENT(BootstrapManager);

} // namespace peelbox
